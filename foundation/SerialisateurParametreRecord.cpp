#include "foundation/SerialisateurParametreRecord.h"

#include <algorithm>
#include <cstring>
#include <typeinfo>

#include "foundation/OutilsSerialisation.h"
#include "foundation/RessourcesFondation.h"
#include "platform/Exceptions.h"
#include "platform/Format.h"

MK_DEFINIR_CLASSE(TConteneurParametreRecord, TConteneurParametreValeur, nullptr)
MK_DEFINIR_OBJET_SERIALISABLE_CREATION(TSerialisateurParametreRecord, TSerialisateurParametre,
                                       new TSerialisateurParametreRecord())

TConteneurParametreRecord::TConteneurParametreRecord(const Chaine& ANom, ISerialisateurParametre* ASerialisateur,
                                                     int32_t ATaille)
    : TConteneurParametreValeur(ANom, ASerialisateur, ATaille) {}

TSerialisateurParametreRecord::TSerialisateurParametreRecord()
    : FChamps(std::make_unique<TListeInfoParametresServiceInvocable>()) {}

TSerialisateurParametreRecord::~TSerialisateurParametreRecord() = default;

TConteneurParametreRecord& TSerialisateurParametreRecord::Conteneur(TConteneurParametre* AConteneur) {
  return static_cast<TConteneurParametreRecord&>(*AConteneur);
}

TInfoParametreServiceInvocable* TSerialisateurParametreRecord::GetSousParametre(const Chaine& AChemin) {
  return FChamps->Trouver(AChemin);
}

void TSerialisateurParametreRecord::EnregistrerSousParametres(TInfosParametresParNomComplet* ADictionnaire) {
  FChamps->EnregistrerParNomComplet(ADictionnaire);
}

TConteneurParametre* TSerialisateurParametreRecord::CreerConteneur(TGestionnaireConteneurs* AGestionnaire,
                                                                   const Chaine& ANom) {
  auto conteneur = std::make_unique<TConteneurParametreRecord>(ANom, this, FTaille);
  conteneur->FConteneursChamps.reserve(static_cast<size_t>(FChamps->GetNombre()));
  for (int32_t i = 0; i < FChamps->GetNombre(); ++i)
    conteneur->FConteneursChamps.push_back(AGestionnaire->GetOrCreate(FChamps->GetParametre(i)));
  return conteneur.release();
}

void TSerialisateurParametreRecord::InitialiserConteneur(TConteneurParametre* AConteneur, bool ALiberer) {
  TConteneurParametreRecord& conteneur = Conteneur(AConteneur);
  // The field containers hold copies of the record's fields: the objects are
  // freed through the record's bytes only, so that each is freed once.
  for (int32_t i = 0; i < conteneur.NombreChamps(); ++i)
    FChamps->GetParametre(i)->InitialiserConteneur(conteneur.FConteneursChamps[static_cast<size_t>(i)], false);
  InitialiserValeur(conteneur.FAdresseValeur, ALiberer);
}

void TSerialisateurParametreRecord::AvantEnvoi(void* ACadre, int32_t ATailleCadre, TConteneurParametre* AConteneur) {
  TConteneurParametreRecord& conteneur = Conteneur(AConteneur);
  for (int32_t i = 0; i < conteneur.NombreChamps(); ++i)
    FChamps->GetParametre(i)->AvantEnvoi(ACadre, ATailleCadre, conteneur.FConteneursChamps[static_cast<size_t>(i)]);
}

void TSerialisateurParametreRecord::ApresReception(void* ACadre, int32_t ATailleCadre,
                                                   TConteneurParametre* AConteneur) {
  TConteneurParametreRecord& conteneur = Conteneur(AConteneur);
  for (int32_t i = 0; i < conteneur.NombreChamps(); ++i)
    FChamps->GetParametre(i)->ApresReception(ACadre, ATailleCadre,
                                             conteneur.FConteneursChamps[static_cast<size_t>(i)]);
}

void TSerialisateurParametreRecord::CopierValeur(const void* ASource, void* ADestination, bool ALiberer) {
  if (ASource == ADestination) return;
  const auto* source = static_cast<const uint8_t*>(ASource);
  auto* destination = static_cast<uint8_t*>(ADestination);
  for (int32_t i = 0; i < FChamps->GetNombre(); ++i) {
    TInfoParametreServiceInvocable* champ = FChamps->GetParametre(i);
    champ->CopierValeur(source + champ->FPosition, destination + champ->FPosition, ALiberer);
  }
}

void TSerialisateurParametreRecord::InitialiserValeur(void* AAdresse, bool ALiberer) {
  auto* octets = static_cast<uint8_t*>(AAdresse);
  for (int32_t i = 0; i < FChamps->GetNombre(); ++i) {
    TInfoParametreServiceInvocable* champ = FChamps->GetParametre(i);
    champ->InitialiserValeur(octets + champ->FPosition, ALiberer);
  }
}

void TSerialisateurParametreRecord::SerialiserValeur(TConteneurParametre* AConteneur, IFormatter* AFormatter,
                                                     bool AEnPlace) {
  TConteneurParametreRecord& conteneur = Conteneur(AConteneur);
  const auto* octets = static_cast<const uint8_t*>(conteneur.FAdresseValeur);
  for (int32_t i = 0; i < conteneur.NombreChamps(); ++i) {
    TInfoParametreServiceInvocable* champ = FChamps->GetParametre(i);
    champ->CopierValeur(octets + champ->FPosition,
                        conteneur.FConteneursChamps[static_cast<size_t>(i)]->FAdresseValeur, false);
  }
  for (int32_t i = 0; i < conteneur.NombreChamps(); ++i)
    FChamps->GetParametre(i)->SerialiserValeur(conteneur.FConteneursChamps[static_cast<size_t>(i)], AFormatter,
                                               AEnPlace);
}

void TSerialisateurParametreRecord::DeserialiserValeur(TConteneurParametre* AConteneur, IFormatter* AFormatter,
                                                       bool AEnPlace) {
  TConteneurParametreRecord& conteneur = Conteneur(AConteneur);
  LireChamps(static_cast<uint8_t*>(conteneur.FAdresseValeur), conteneur, AFormatter, AEnPlace);
}

const std::vector<TSerialisateurParametreRecord::TLectureChamp>& TSerialisateurParametreRecord::Lectures() {
  const int32_t nombre = FChamps->GetNombre();
  bool valides = static_cast<int32_t>(FLectures.size()) == nombre;
  for (int32_t i = 0; valides && i < nombre; ++i) {
    const TLectureChamp& lecture = FLectures[static_cast<size_t>(i)];
    const TInfoParametreServiceInvocable* champ = FChamps->Parametre(i);
    valides = lecture.Champ == champ && lecture.Serialisateur == champ->GetSerialisateur() &&
              (lecture.Genre != TGenreLecture::Octets ||
               lecture.Taille == static_cast<TSerialisateurParametreRaw*>(lecture.Objet)->FTaille);
  }
  if (valides) return FLectures;
  FLectures.clear();
  for (int32_t i = 0; i < nombre; ++i) {
    TInfoParametreServiceInvocable* champ = FChamps->GetParametre(i);
    ISerialisateurParametre* serialisateur = champ->GetSerialisateur();
    auto* objet = dynamic_cast<TSerialisateurParametre*>(serialisateur);
    // Only these exact classes: a derived serialiser may read otherwise.
    TGenreLecture genre = TGenreLecture::Conteneur;
    if (objet != nullptr) {
      const std::type_info& classe = typeid(*objet);
      if (classe == typeid(TSerialisateurParametreRaw))
        genre = TGenreLecture::Octets;
      else if (classe == typeid(TSerialisateurParametreString) || classe == typeid(TSerialisateurParametreWideString))
        genre = TGenreLecture::Texte;
      else if (classe == typeid(TSerialisateurParametreRecord))
        genre = TGenreLecture::Record;
    }
    const int32_t taille =
        genre == TGenreLecture::Octets ? static_cast<TSerialisateurParametreRaw*>(objet)->FTaille : 0;
    FLectures.push_back({champ, serialisateur, genre, objet, taille, taille, 0});
  }
  // From the last field back: a raw field joins the run of the next one when
  // that one starts where it ends.
  for (size_t i = FLectures.size(); i-- > 0;) {
    TLectureChamp& lecture = FLectures[i];
    if (lecture.Genre != TGenreLecture::Octets || i + 1 == FLectures.size()) continue;
    const TLectureChamp& suivante = FLectures[i + 1];
    if (suivante.Genre != TGenreLecture::Octets ||
        suivante.Champ->FPosition != lecture.Champ->FPosition + lecture.Taille)
      continue;
    lecture.TailleJointe = lecture.Taille + suivante.TailleJointe;
    lecture.NbJoints = suivante.NbJoints + 1;
  }
  return FLectures;
}

int32_t TSerialisateurParametreRecord::TailleMinimaleLue() {
  int64_t taille = 0;
  for (const TLectureChamp& lecture : Lectures()) {
    switch (lecture.Genre) {
      case TGenreLecture::Octets:
        taille += lecture.Taille;
        break;
      case TGenreLecture::Texte:
        taille += 4;
        break;
      case TGenreLecture::Record:
        taille += static_cast<TSerialisateurParametreRecord*>(lecture.Objet)->TailleMinimaleLue();
        break;
      case TGenreLecture::Conteneur:
        break;
    }
  }
  return static_cast<int32_t>(std::min<int64_t>(taille, INT32_MAX));
}

void TSerialisateurParametreRecord::LireChamps(uint8_t* AOctets, TConteneurParametreRecord& AConteneur,
                                               IFormatter* AFormatter, bool AEnPlace) {
  const std::vector<TLectureChamp>& lectures = Lectures();
  // A container of another shape than the description reads field by
  // field, so that a missing field is refused where it stands.
  const bool jointifs = AConteneur.FConteneursChamps.size() == lectures.size() && AFormatter->TamponsJointifs();
  for (size_t i = 0; i < AConteneur.FConteneursChamps.size(); ++i) {
    // A container of more fields than the description: the field missing
    // is refused as the list refuses it.
    if (i >= lectures.size()) FChamps->GetParametre(static_cast<int32_t>(i));
    const TLectureChamp& lecture = lectures[i];
    TInfoParametreServiceInvocable* champ = lecture.Champ;
    uint8_t* valeur = AOctets + champ->FPosition;
    TConteneurParametre* conteneurChamp = AConteneur.FConteneursChamps[i];
    switch (lecture.Genre) {
      case TGenreLecture::Octets:
        if (jointifs) {
          ExigerLecture(AFormatter->ReadBuffer(valeur, lecture.TailleJointe));
          i += lecture.NbJoints;
        } else {
          ExigerLecture(AFormatter->ReadBuffer(valeur, lecture.Taille));
        }
        break;
      case TGenreLecture::Texte:
        ExigerLecture(AFormatter->ReadString(*reinterpret_cast<Chaine*>(valeur)));
        break;
      case TGenreLecture::Record:
        static_cast<TSerialisateurParametreRecord*>(lecture.Objet)
            ->LireChamps(valeur, Conteneur(conteneurChamp), AFormatter, AEnPlace);
        break;
      case TGenreLecture::Conteneur:
        champ->DeserialiserValeur(conteneurChamp, AFormatter, AEnPlace);
        champ->CopierValeur(conteneurChamp->FAdresseValeur, valeur, false);
        break;
    }
  }
}

int32_t TSerialisateurParametreRecord::GetTaille() { return FTaille; }

void TSerialisateurParametreRecord::ConstruireValeur(void* AAdresse) {
  auto* octets = static_cast<uint8_t*>(AAdresse);
  if (FTaille > 0) std::memset(octets, 0, static_cast<size_t>(FTaille));
  int32_t construits = 0;
  try {
    for (; construits < FChamps->GetNombre(); ++construits) {
      TInfoParametreServiceInvocable* champ = FChamps->GetParametre(construits);
      champ->ConstruireValeur(octets + champ->FPosition);
    }
  } catch (...) {
    while (construits-- > 0) {
      TInfoParametreServiceInvocable* champ = FChamps->GetParametre(construits);
      champ->DetruireValeur(octets + champ->FPosition);
    }
    throw;
  }
}

void TSerialisateurParametreRecord::DetruireValeur(void* AAdresse) {
  auto* octets = static_cast<uint8_t*>(AAdresse);
  for (int32_t i = FChamps->GetNombre() - 1; i >= 0; --i) {
    TInfoParametreServiceInvocable* champ = FChamps->GetParametre(i);
    champ->DetruireValeur(octets + champ->FPosition);
  }
}

void TSerialisateurParametreRecord::Serialiser(IFormatter* AFormatter, const TFSComplet* AFormat) {
  AFormatter->WriteInteger(FTaille);
  FChamps->Serialiser(AFormatter, AFormat);
}

void TSerialisateurParametreRecord::Deserialiser(IFormatter* AFormatter, const TFSComplet* AFormat) {
  int32_t taille = 0;
  ExigerLecture(AFormatter->ReadInteger(taille));
  if (taille < 0) throw EReadError(Format(LoadResString(rsDescriptionParametreIncorrecte), {ClassName()}));
  FChamps->Deserialiser(AFormatter, AFormat);
  FTaille = taille;
  // A field placed past the record's bytes would have its value written
  // outside the container: the description is refused as a whole.
  for (int32_t i = 0; i < FChamps->GetNombre(); ++i) {
    TInfoParametreServiceInvocable* champ = FChamps->GetParametre(i);
    const int64_t fin = static_cast<int64_t>(champ->FPosition) +
                        (champ->GetSerialisateur() != nullptr ? champ->GetTaille() : 0);
    if (champ->FPosition < 0 || fin > FTaille) {
      const Chaine nom = champ->FNomComplet;
      FChamps->SetNombre(0);
      FTaille = 0;
      throw EReadError(Format(LoadResString(rsDescriptionParametreIncorrecte), {nom}));
    }
  }
}

void TSerialisateurParametreRecord::TracerInfoInvocation(IFormatter* AFormatter,
                                                         const TFSTraceInfoInvocation* AFormat) {
  TSerialisateurParametre::TracerInfoInvocation(AFormatter, AFormat);
  AFormatter->BeginWriteSection(u"Taille");
  AFormatter->WriteInteger(FTaille);
  AFormatter->EndWriteSection();
  AFormatter->BeginWriteSection(u"InfoChamps");
  FChamps->TracerInfoInvocation(AFormatter, AFormat);
  AFormatter->EndWriteSection();
}
