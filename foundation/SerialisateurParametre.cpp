#include "foundation/SerialisateurParametre.h"

#include <cstring>
#include <unordered_map>

#include "foundation/OutilsSerialisation.h"
#include "foundation/RessourcesFondation.h"
#include "foundation/SerialisateurParametreRecord.h"
#include "foundation/SerialisateurParametreTableau.h"
#include "platform/Exceptions.h"
#include "platform/Format.h"

MK_DEFINIR_CLASSE(TSerialisateurParametre, TObjetSerialisable, nullptr)
MK_DEFINIR_CLASSE(TConteneurParametreValeur, TConteneurParametre, nullptr)
MK_DEFINIR_CLASSE(TConteneurParametreRaw, TConteneurParametreValeur, nullptr)
MK_DEFINIR_CLASSE(TConteneurParametreInterface, TConteneurParametreValeur, nullptr)
MK_DEFINIR_CLASSE(TConteneurParametreObjet, TConteneurParametre, nullptr)
MK_DEFINIR_CLASSE(TConteneurParametreString, TConteneurParametre, nullptr)
MK_DEFINIR_CLASSE(TConteneurParametreWideString, TConteneurParametre, nullptr)
// Serialisers are free-when-unreferenced whatever their reader asks.
MK_DEFINIR_OBJET_SERIALISABLE_CREATION(TSerialisateurParametreRaw, TSerialisateurParametre,
                                       new TSerialisateurParametreRaw())
MK_DEFINIR_OBJET_SERIALISABLE_CREATION(TSerialisateurParametreInterface, TSerialisateurParametre,
                                       new TSerialisateurParametreInterface())
MK_DEFINIR_OBJET_SERIALISABLE_CREATION(TSerialisateurParametreObject, TSerialisateurParametre,
                                       new TSerialisateurParametreObject())
MK_DEFINIR_OBJET_SERIALISABLE_CREATION(TSerialisateurParametreString, TSerialisateurParametre,
                                       new TSerialisateurParametreString())
MK_DEFINIR_OBJET_SERIALISABLE_CREATION(TSerialisateurParametreWideString, TSerialisateurParametre,
                                       new TSerialisateurParametreWideString())

namespace {

void EcrireSectionTexte(IFormatter* AFormatter, ChaineVue ANom, ChaineVue ATexte) {
  AFormatter->BeginWriteSection(ANom);
  AFormatter->WriteString(ATexte);
  AFormatter->EndWriteSection();
}

std::unordered_map<TGUID, const TAccesInterface*, HashGUID>& AccesInterfaces() {
  static std::unordered_map<TGUID, const TAccesInterface*, HashGUID> acces;
  return acces;
}

}  // namespace

// ------------------------------------------------------ TSerialisateurParametre

TSerialisateurParametre::TSerialisateurParametre() : TObjetSerialisable(true) {}

bool TSerialisateurParametre::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TSerialisateurParametre, ISerialisateurParametre, IFSTraceInfoInvocation>(this, AIID,
                                                                                                     AObj) ||
         TObjetSerialisable::ChercherInterface(AIID, AObj);
}

TInfoParametreServiceInvocable* TSerialisateurParametre::GetSousParametre(const Chaine&) { return nullptr; }

void TSerialisateurParametre::EnregistrerSousParametres(TInfosParametresParNomComplet*) {}

void TSerialisateurParametre::ResoudreSousParametres(TInfosParametresParNomComplet*) {}

void TSerialisateurParametre::InitialiserConteneur(TConteneurParametre* AConteneur, bool ALiberer) {
  InitialiserValeur(AConteneur->FAdresseValeur, ALiberer);
}

void TSerialisateurParametre::AvantEnvoi(void*, int32_t, TConteneurParametre*) {}

void TSerialisateurParametre::ApresReception(void*, int32_t, TConteneurParametre*) {}

void TSerialisateurParametre::TracerInfoInvocation(IFormatter* AFormatter, const TFSTraceInfoInvocation*) {
  EcrireSectionTexte(AFormatter, u"Classe", ClassName());
}

// ---------------------------------------------------- TConteneurParametreValeur

TConteneurParametreValeur::TConteneurParametreValeur(const Chaine& ANom, ISerialisateurParametre* ASerialisateur,
                                                     int32_t ATaille)
    : TConteneurParametre(ANom), FValeur(static_cast<size_t>(ATaille > 0 ? ATaille : 0)) {
  FAdresseValeur = FValeur.data();
  if (!FValeur.empty()) ASerialisateur->ConstruireValeur(FAdresseValeur);
  // Held only once the value is built: the destructor ends what was built.
  FSerialisateur = ASerialisateur;
}

TConteneurParametreValeur::~TConteneurParametreValeur() {
  if (FSerialisateur && !FValeur.empty()) FSerialisateur->DetruireValeur(FAdresseValeur);
}

// --------------------------------------------------- TSerialisateurParametreRaw

TSerialisateurParametreRaw::TSerialisateurParametreRaw(int32_t ATaille) : FTaille(ATaille > 0 ? ATaille : 0) {}

TConteneurParametre* TSerialisateurParametreRaw::CreerConteneur(TGestionnaireConteneurs*, const Chaine& ANom) {
  return new TConteneurParametreRaw(ANom, this, FTaille);
}

void TSerialisateurParametreRaw::CopierValeur(const void* ASource, void* ADestination, bool) {
  if (FTaille > 0 && ASource != ADestination) std::memmove(ADestination, ASource, static_cast<size_t>(FTaille));
}

void TSerialisateurParametreRaw::InitialiserValeur(void* AAdresse, bool) {
  if (FTaille > 0) std::memset(AAdresse, 0, static_cast<size_t>(FTaille));
}

void TSerialisateurParametreRaw::SerialiserValeur(TConteneurParametre* AConteneur, IFormatter* AFormatter, bool) {
  AFormatter->WriteBuffer(AConteneur->FAdresseValeur, FTaille);
}

void TSerialisateurParametreRaw::DeserialiserValeur(TConteneurParametre* AConteneur, IFormatter* AFormatter, bool) {
  ExigerLecture(AFormatter->ReadBuffer(AConteneur->FAdresseValeur, FTaille));
}

int32_t TSerialisateurParametreRaw::GetTaille() { return FTaille; }

void TSerialisateurParametreRaw::ConstruireValeur(void* AAdresse) { InitialiserValeur(AAdresse, false); }

void TSerialisateurParametreRaw::DetruireValeur(void*) {}

void TSerialisateurParametreRaw::Serialiser(IFormatter* AFormatter, const TFSComplet*) {
  AFormatter->WriteInteger(FTaille);
}

void TSerialisateurParametreRaw::Deserialiser(IFormatter* AFormatter, const TFSComplet*) {
  int32_t taille = 0;
  ExigerLecture(AFormatter->ReadInteger(taille));
  if (taille < 0)
    throw EReadError(Format(LoadResString(rsDescriptionParametreIncorrecte), {ClassName()}));
  FTaille = taille;
}

void TSerialisateurParametreRaw::TracerInfoInvocation(IFormatter* AFormatter, const TFSTraceInfoInvocation* AFormat) {
  TSerialisateurParametre::TracerInfoInvocation(AFormatter, AFormat);
  AFormatter->BeginWriteSection(u"Taille");
  AFormatter->WriteInteger(FTaille);
  AFormatter->EndWriteSection();
}

// ------------------------------------------------------------ interface access

void DeclarerAccesInterface(const TGUID& AGuid, const TAccesInterface* AAcces) { AccesInterfaces()[AGuid] = AAcces; }

const TAccesInterface* ChercherAccesInterface(const TGUID& AGuid) {
  const auto& acces = AccesInterfaces();
  const auto it = acces.find(AGuid);
  return it == acces.end() ? nullptr : it->second;
}

// --------------------------------------------- TSerialisateurParametreInterface

TSerialisateurParametreInterface::TSerialisateurParametreInterface(const TGUID& AGuid) : FGuid(AGuid) {}

const TAccesInterface& TSerialisateurParametreInterface::Acces() {
  const TAccesInterface* acces = ChercherAccesInterface(FGuid);
  if (acces == nullptr)
    throw EInvalidOperation(Format(LoadResString(rsInterfaceParametreNonDeclaree), {GUIDToString(FGuid)}));
  return *acces;
}

TConteneurParametre* TSerialisateurParametreInterface::CreerConteneur(TGestionnaireConteneurs*, const Chaine& ANom) {
  return new TConteneurParametreInterface(ANom, this, GetTaille());
}

void TSerialisateurParametreInterface::CopierValeur(const void* ASource, void* ADestination, bool) {
  Acces().Copier(ASource, ADestination);
}

void TSerialisateurParametreInterface::InitialiserValeur(void* AAdresse, bool) { Acces().Liberer(AAdresse); }

void TSerialisateurParametreInterface::SerialiserValeur(TConteneurParametre* AConteneur, IFormatter* AFormatter,
                                                        bool AEnPlace) {
  IInterface* objet = Acces().Objet(AConteneur->FAdresseValeur);
  if (!AEnPlace)
    AFormatter->WriteObject(objet, TFSComplet::Classe());
  else if (objet != nullptr)
    TFSComplet::Classe()->Serialiser(objet, AFormatter);
}

void TSerialisateurParametreInterface::DeserialiserValeur(TConteneurParametre* AConteneur, IFormatter* AFormatter,
                                                          bool AEnPlace) {
  const TAccesInterface& acces = Acces();
  if (AEnPlace) {
    if (IInterface* objet = acces.Objet(AConteneur->FAdresseValeur))
      TFSComplet::Classe()->Deserialiser(objet, AFormatter);
    return;
  }
  IPtr<IInterface> objet;
  LireObjet(AFormatter, TFSComplet::Classe(), objet);
  if (!objet)
    acces.Liberer(AConteneur->FAdresseValeur);
  else if (!acces.Affecter(AConteneur->FAdresseValeur, objet.get()))
    // Not of the expected interface: the value stays as it was.
    AbandonnerObjetLu(objet);
}

int32_t TSerialisateurParametreInterface::GetTaille() { return static_cast<int32_t>(sizeof(IPtr<IInterface>)); }

void TSerialisateurParametreInterface::ConstruireValeur(void* AAdresse) { Acces().Construire(AAdresse); }

void TSerialisateurParametreInterface::DetruireValeur(void* AAdresse) { Acces().Detruire(AAdresse); }

void TSerialisateurParametreInterface::Serialiser(IFormatter* AFormatter, const TFSComplet*) {
  AFormatter->WriteGUID(FGuid);
}

void TSerialisateurParametreInterface::Deserialiser(IFormatter* AFormatter, const TFSComplet*) {
  ExigerLecture(AFormatter->ReadGUID(FGuid));
}

void TSerialisateurParametreInterface::TracerInfoInvocation(IFormatter* AFormatter,
                                                            const TFSTraceInfoInvocation* AFormat) {
  TSerialisateurParametre::TracerInfoInvocation(AFormatter, AFormat);
  AFormatter->BeginWriteSection(u"Guid");
  AFormatter->WriteGUID(FGuid);
  AFormatter->EndWriteSection();
}

// ------------------------------------------------ TSerialisateurParametreObject

TConteneurParametreObjet::TConteneurParametreObjet(const Chaine& ANom) : TConteneurParametre(ANom) {
  FAdresseValeur = &FValeur;
}

TSerialisateurParametreObject::TSerialisateurParametreObject() = default;

TConteneurParametre* TSerialisateurParametreObject::CreerConteneur(TGestionnaireConteneurs*, const Chaine& ANom) {
  return new TConteneurParametreObjet(ANom);
}

void TSerialisateurParametreObject::CopierValeur(const void* ASource, void* ADestination, bool ALiberer) {
  TObject* const source = *static_cast<TObject* const*>(ASource);
  TObject*& destination = *static_cast<TObject**>(ADestination);
  if (destination == source) return;
  if (ALiberer) delete destination;
  destination = source;
}

void TSerialisateurParametreObject::InitialiserValeur(void* AAdresse, bool ALiberer) {
  TObject*& valeur = *static_cast<TObject**>(AAdresse);
  if (ALiberer) delete valeur;
  valeur = nullptr;
}

void TSerialisateurParametreObject::SerialiserValeur(TConteneurParametre* AConteneur, IFormatter* AFormatter,
                                                     bool AEnPlace) {
  TObject* objet = *static_cast<TObject**>(AConteneur->FAdresseValeur);
  if (!AEnPlace)
    AFormatter->WriteObject(objet, TFSComplet::Classe());
  else if (objet != nullptr)
    Serialisation::SerialiserObjetAvecFormat(TFSComplet::Classe(), objet, AFormatter);
}

void TSerialisateurParametreObject::DeserialiserValeur(TConteneurParametre* AConteneur, IFormatter* AFormatter,
                                                       bool AEnPlace) {
  TObject*& valeur = *static_cast<TObject**>(AConteneur->FAdresseValeur);
  if (AEnPlace) {
    if (valeur != nullptr) Serialisation::DeserialiserObjetAvecFormat(TFSComplet::Classe(), valeur, AFormatter);
    return;
  }
  valeur = AFormatter->ReadObject(TFSComplet::Classe());
}

int32_t TSerialisateurParametreObject::GetTaille() { return static_cast<int32_t>(sizeof(TObject*)); }

void TSerialisateurParametreObject::ConstruireValeur(void* AAdresse) { ::new (AAdresse) TObject*(nullptr); }

void TSerialisateurParametreObject::DetruireValeur(void*) {}

// ------------------------------------------------ TSerialisateurParametreString

TConteneurParametreString::TConteneurParametreString(const Chaine& ANom) : TConteneurParametre(ANom) {
  FAdresseValeur = &FValeur;
}

TSerialisateurParametreString::TSerialisateurParametreString() = default;

TConteneurParametre* TSerialisateurParametreString::CreerConteneur(TGestionnaireConteneurs*, const Chaine& ANom) {
  return new TConteneurParametreString(ANom);
}

void TSerialisateurParametreString::CopierValeur(const void* ASource, void* ADestination, bool) {
  *static_cast<Chaine*>(ADestination) = *static_cast<const Chaine*>(ASource);
}

void TSerialisateurParametreString::InitialiserValeur(void* AAdresse, bool) { static_cast<Chaine*>(AAdresse)->clear(); }

void TSerialisateurParametreString::SerialiserValeur(TConteneurParametre* AConteneur, IFormatter* AFormatter, bool) {
  AFormatter->WriteString(*static_cast<const Chaine*>(AConteneur->FAdresseValeur));
}

void TSerialisateurParametreString::DeserialiserValeur(TConteneurParametre* AConteneur, IFormatter* AFormatter,
                                                       bool) {
  ExigerLecture(AFormatter->ReadString(*static_cast<Chaine*>(AConteneur->FAdresseValeur)));
}

int32_t TSerialisateurParametreString::GetTaille() { return static_cast<int32_t>(sizeof(Chaine)); }

void TSerialisateurParametreString::ConstruireValeur(void* AAdresse) { ::new (AAdresse) Chaine(); }

void TSerialisateurParametreString::DetruireValeur(void* AAdresse) { static_cast<Chaine*>(AAdresse)->~Chaine(); }

// -------------------------------------------- TSerialisateurParametreWideString

TConteneurParametreWideString::TConteneurParametreWideString(const Chaine& ANom) : TConteneurParametre(ANom) {
  FAdresseValeur = &FValeur;
}

TSerialisateurParametreWideString::TSerialisateurParametreWideString() = default;

TConteneurParametre* TSerialisateurParametreWideString::CreerConteneur(TGestionnaireConteneurs*,
                                                                       const Chaine& ANom) {
  return new TConteneurParametreWideString(ANom);
}

void TSerialisateurParametreWideString::CopierValeur(const void* ASource, void* ADestination, bool) {
  *static_cast<Chaine*>(ADestination) = *static_cast<const Chaine*>(ASource);
}

void TSerialisateurParametreWideString::InitialiserValeur(void* AAdresse, bool) {
  static_cast<Chaine*>(AAdresse)->clear();
}

void TSerialisateurParametreWideString::SerialiserValeur(TConteneurParametre* AConteneur, IFormatter* AFormatter,
                                                         bool) {
  AFormatter->WriteString(*static_cast<const Chaine*>(AConteneur->FAdresseValeur));
}

void TSerialisateurParametreWideString::DeserialiserValeur(TConteneurParametre* AConteneur, IFormatter* AFormatter,
                                                           bool) {
  ExigerLecture(AFormatter->ReadString(*static_cast<Chaine*>(AConteneur->FAdresseValeur)));
}

int32_t TSerialisateurParametreWideString::GetTaille() { return static_cast<int32_t>(sizeof(Chaine)); }

void TSerialisateurParametreWideString::ConstruireValeur(void* AAdresse) { ::new (AAdresse) Chaine(); }

void TSerialisateurParametreWideString::DetruireValeur(void* AAdresse) { static_cast<Chaine*>(AAdresse)->~Chaine(); }

// ------------------------------------------------------------------ declaration

void DeclarerSerialisateursParametre() {
  DeclarerAccesInterface<IInterface>();
  TSerialisateurParametreRaw::GetMetaInfoClasse();
  TSerialisateurParametreInterface::GetMetaInfoClasse();
  TSerialisateurParametreObject::GetMetaInfoClasse();
  TSerialisateurParametreString::GetMetaInfoClasse();
  TSerialisateurParametreWideString::GetMetaInfoClasse();
  TSerialisateurParametreRecord::GetMetaInfoClasse();
  TSerialisateurParametreTableauDynamique::GetMetaInfoClasse();
  TSerialisateurParametreTableauOuvert::GetMetaInfoClasse();
  TSerialisateurParametreTableauTailleFixe::GetMetaInfoClasse();
}
