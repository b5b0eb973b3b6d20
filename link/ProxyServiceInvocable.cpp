#include "link/ProxyServiceInvocable.h"

#include <algorithm>

#include "foundation/BinaryFormatter.h"
#include "foundation/ConteneurParametre.h"
#include "foundation/ContexteSerialisation.h"
#include "foundation/I_Resultat.h"
#include "foundation/OutilsSerialisation.h"
#include "foundation/SerialisateurParametre.h"
#include "foundation/SerialisateurParametreRecord.h"
#include "foundation/SerialisateurParametreTableau.h"
#include "foundation/SerialisationAuto.h"
#include "link/RessourcesLien.h"
#include "link/SerialisateursArticle.h"
#include "platform/Chaines.h"
#include "platform/ErreursClasses.h"
#include "platform/Exceptions.h"
#include "platform/Flux.h"
#include "platform/Format.h"

MK_DEFINIR_CLASSE(TInfoMethodeServiceInvocable, TObjetInterfacable, nullptr)
MK_DEFINIR_OBJET_SERIALISABLE(TProxyServiceInvocable, TObjetSerialisable)
MK_DEFINIR_OBJET_SERIALISABLE(TProxyServiceLocal, TProxyServiceInvocable)
MK_DEFINIR_OBJET_SERIALISABLE(TProxyGeneriqueServiceInvocable, TProxyServiceInvocable)
MK_DEFINIR_OBJET_SERIALISABLE(TProxyAutoServiceInvocable, TProxyGeneriqueServiceInvocable)

namespace {

// Bounds of a received table: no interface has that many methods, no
// method that many parameters.
constexpr int32_t cNombreMaximalMethodes = 4096;
// Name (4), stack size (2), direct flag (1), options (4), parameter count (4).
constexpr int32_t cTailleMinimaleMethode = 15;

void ExigerEcriture(int32_t AResultat) {
  if (AResultat <= 0) throw EWriteError(u"Erreur d'écriture dans le flux");
}

[[noreturn]] void ProxyIncorrect(const Chaine& ARaison) {
  throw EReadError(Format(LoadResString(rsLienProxyIncorrect), {ARaison}));
}

[[noreturn]] void IndiceInvalide(int32_t APosition) {
  throw Exception(Format(LoadResString(rsLienIndiceMethodeInvalide), {APosition}));
}

// The size of a value of the type on the 32-bit platform the peers share.
int32_t Taille32(const TTypeInfo* AType);

int32_t Alignement32(const TTypeInfo* AType) {
  if (AType == nullptr) return 1;
  switch (AType->Kind) {
    case tkRecord: {
      int32_t alignement = 1;
      for (int32_t i = 0; i < AType->NombreChamps; ++i)
        alignement = std::max(alignement, Alignement32(AType->Champs[i].Type));
      return alignement;
    }
    case tkArray:
      return Alignement32(AType->TypeElement);
    case tkSet:
      return 1;
    default:
      return std::min(std::max(Taille32(AType), 1), 8);
  }
}

int32_t Taille32(const TTypeInfo* AType) {
  if (AType == nullptr) return 0;
  switch (AType->Kind) {
    case tkInteger:
    case tkChar:
    case tkWChar:
    case tkEnumeration:
      switch (AType->TypeOrdinal) {
        case otSByte:
        case otUByte:
          return 1;
        case otSWord:
        case otUWord:
          return 2;
        default:
          return 4;
      }
    case tkInt64:
      return 8;
    case tkFloat:
      switch (AType->TypeFlottant) {
        case ftSingle:
          return 4;
        case ftExtended:
          return 10;
        default:
          return 8;
      }
    case tkSet:
    case tkString:
      return AType->Taille;
    case tkMethod:
      return 8;
    case tkVariant:
      return 16;
    case tkArray:
      return AType->NombreElements * Taille32(AType->TypeElement);
    case tkRecord: {
      // Fields at their natural alignment, the whole rounded to the largest.
      int32_t taille = 0;
      for (int32_t i = 0; i < AType->NombreChamps; ++i) {
        const TTypeInfo* champ = AType->Champs[i].Type;
        if (champ == nullptr) continue;
        const int32_t alignement = Alignement32(champ);
        taille = (taille + alignement - 1) / alignement * alignement + Taille32(champ);
      }
      const int32_t alignement = Alignement32(AType);
      return (taille + alignement - 1) / alignement * alignement;
    }
    default:
      // Strings, interfaces, objects, class references, dynamic arrays,
      // pointers: one machine word.
      return 4;
  }
}

int32_t ArrondiMot(int32_t ATaille) { return (ATaille + 3) / 4 * 4; }

uint8_t ModeParametre(const TDescriptionParametre& AParametre) {
  switch (AParametre.Drapeau) {
    case DrapeauParametre::Var:
      return 7;
    case DrapeauParametre::Out:
      return 6;
    case DrapeauParametre::Const:
      if (!AParametre.TableauOuvert && AParametre.Type->Kind != tkFloat && Taille32(AParametre.Type) > 4) return 5;
      return 1;
    case DrapeauParametre::Aucun:
      // An object travels by address: its body comes back in place.
      return AParametre.Type->Kind == tkClass ? 3 : 1;
  }
  return 0;
}

// A parameter passed by address takes one word; an open array two (its
// address and its upper bound); any other its own size in whole words.
int32_t TaillePile(const TDescriptionParametre& AParametre, uint8_t AMode) {
  if (AParametre.TableauOuvert) return 8;
  if ((AMode & kModeParAdresse) != 0) return 4;
  return ArrondiMot(Taille32(AParametre.Type));
}

IPtr<TInfoMethodeServiceInvocable> MethodeDeBase(const char16_t* ANom, uint16_t ATaillePile) {
  IPtr<TInfoMethodeServiceInvocable> methode(new TInfoMethodeServiceInvocable());
  methode->FNom = ANom;
  methode->FTaillePile = ATaillePile;
  return methode;
}

IPtr<TInfoMethodeServiceInvocable> ConstruireMethode(const TDescriptionMethode& AMethode) {
  IPtr<TInfoMethodeServiceInvocable> methode(new TInfoMethodeServiceInvocable());
  methode->FNom = AMethode.Nom;
  methode->FOptions = AMethode.Options;
  const int32_t nombre = AMethode.NombreParametres + (AMethode.Resultat != nullptr ? 1 : 0);
  methode->FParametres->SetNombre(nombre);
  int32_t taille = 0;
  int32_t indice = 0;
  if (AMethode.Resultat != nullptr) {
    TInfoParametreServiceInvocable* resultat = methode->FParametres->GetParametre(indice++);
    resultat->FNom = u"Result";
    resultat->FNomComplet = methode->FNom + u".Result";
    resultat->SetSerialisateur(
        SerialisationAuto::CreerSerialisateur(resultat->FNomComplet, AMethode.Resultat, nullptr).get());
    // A result that fits in a machine word comes back in the return slot;
    // another one is written through a hidden address after the others.
    if (AMethode.Resultat->Kind != tkRecord && Taille32(AMethode.Resultat) <= 4) {
      methode->FResultatDirect = true;
      resultat->FMode = 2;
      resultat->FPosition = 0;
    } else {
      resultat->FMode = 6;
      resultat->FPosition = taille + 8;
      taille += 4;
    }
  }
  methode->FPositionInterface = taille + 8;
  taille += 4;
  for (int32_t i = 0; i < AMethode.NombreParametres; ++i) {
    const TDescriptionParametre& declare = AMethode.Parametres[i];
    TInfoParametreServiceInvocable* parametre = methode->FParametres->GetParametre(indice++);
    parametre->FNom = declare.Nom;
    parametre->FNomComplet = methode->FNom + u"." + declare.Nom;
    parametre->FMode = ModeParametre(declare);
    parametre->FPosition = taille + 8;
    parametre->SetSerialisateur(
        (declare.TableauOuvert
             ? SerialisationAuto::CreerSerialisateurTableauOuvert(parametre->FNomComplet, declare.Type, nullptr)
             : SerialisationAuto::CreerSerialisateur(parametre->FNomComplet, declare.Type, nullptr))
            .get());
    taille += TaillePile(declare, parametre->FMode);
  }
  if (taille > 0xFFFF) throw EArgumentException(Format(LoadResString(rsLienProxyIncorrect), {methode->FNom}));
  methode->FTaillePile = static_cast<uint16_t>(taille);
  return methode;
}

// The serialisers that translate row numbers, which a received table lends
// to this side's descriptions.
bool EstSerialisateurTraduction(ISerialisateurParametre* ASerialisateur) {
  auto* objet = dynamic_cast<TObject*>(ASerialisateur);
  return objet != nullptr && (dynamic_cast<TSerialisateurNumeroArticle*>(objet) != nullptr ||
                              dynamic_cast<TSerialisateurNumeroEtGenreArticle*>(objet) != nullptr ||
                              dynamic_cast<TSerialisateurArticle*>(objet) != nullptr);
}

Chaine NomClasseSerialisateur(ISerialisateurParametre* ASerialisateur) {
  auto* objet = dynamic_cast<TObject*>(ASerialisateur);
  return objet != nullptr ? objet->ClassName() : Chaine(u"NIL");
}

TSerialisateurParametreRecord* SerialisateurRecord(ISerialisateurParametre* ASerialisateur) {
  return dynamic_cast<TSerialisateurParametreRecord*>(dynamic_cast<TObject*>(ASerialisateur));
}

// Points the serialisers of AParametre, and of its record's fields, at the
// parameters they refer to (a number's genre) among ADictionnaire's.
void ResoudreSousParametres(TInfoParametreServiceInvocable* AParametre, TInfosParametresParNomComplet* ADictionnaire) {
  ISerialisateurParametre* serialisateur = AParametre->GetSerialisateur();
  if (serialisateur == nullptr) return;
  serialisateur->ResoudreSousParametres(ADictionnaire);
  if (TSerialisateurParametreRecord* record = SerialisateurRecord(serialisateur))
    for (int32_t i = 0; i < record->FChamps->GetNombre(); ++i)
      ResoudreSousParametres(record->FChamps->GetParametre(i), ADictionnaire);
  // The elements of an array lent a number-and-genre serialiser find their
  // genre among this method's parameters too, not among the peer's.
  if (auto* tableau = dynamic_cast<TSerialisateurParametreTableau*>(serialisateur))
    ResoudreSousParametres(tableau->FElement.get(), ADictionnaire);
}

void ResoudreSousParametres(TInfoMethodeServiceInvocable& AMethode) {
  TInfosParametresParNomComplet dictionnaire;
  AMethode.FParametres->EnregistrerParNomComplet(&dictionnaire);
  for (int32_t i = 0; i < AMethode.NombreParametres(); ++i)
    ResoudreSousParametres(AMethode.Parametre(i), &dictionnaire);
}

// One parameter (or record field) as the peer describes it against ours:
// the translations of its row numbers, its record's fields' and its array
// elements' are lent to ours. False when the two differ.
bool AdopterTraductions(TInfoParametreServiceInvocable& ALocal, TInfoParametreServiceInvocable& ARecu) {
  if (EstSerialisateurTraduction(ARecu.GetSerialisateur())) {
    ALocal.SetSerialisateur(ARecu.GetSerialisateur());
    return true;
  }
  TSerialisateurParametreRecord* recordLocal = SerialisateurRecord(ALocal.GetSerialisateur());
  TSerialisateurParametreRecord* recordRecu = SerialisateurRecord(ARecu.GetSerialisateur());
  if (recordLocal != nullptr && recordRecu != nullptr) {
    if (recordLocal->FTaille != recordRecu->FTaille ||
        recordLocal->FChamps->GetNombre() != recordRecu->FChamps->GetNombre())
      return false;
    for (int32_t i = 0; i < recordLocal->FChamps->GetNombre(); ++i) {
      TInfoParametreServiceInvocable* local = recordLocal->FChamps->GetParametre(i);
      TInfoParametreServiceInvocable* recu = recordRecu->FChamps->GetParametre(i);
      if (local->FPosition != recu->FPosition || !AdopterTraductions(*local, *recu)) return false;
    }
    return true;
  }
  auto* tableauLocal = dynamic_cast<TSerialisateurParametreTableau*>(ALocal.GetSerialisateur());
  auto* tableauRecu = dynamic_cast<TSerialisateurParametreTableau*>(ARecu.GetSerialisateur());
  if (tableauLocal != nullptr && tableauRecu != nullptr) {
    if (tableauLocal->ClassName() != tableauRecu->ClassName()) return false;
    if (EstSerialisateurTraduction(tableauRecu->FElement->GetSerialisateur()))
      tableauLocal->FElement->SetSerialisateur(tableauRecu->FElement->GetSerialisateur());
    return true;
  }
  return NomClasseSerialisateur(ALocal.GetSerialisateur()) == NomClasseSerialisateur(ARecu.GetSerialisateur());
}

}  // namespace

// ----------------------------------------------- TInfoMethodeServiceInvocable

TInfoMethodeServiceInvocable::TInfoMethodeServiceInvocable()
    : TObjetInterfacable(true), FParametres(std::make_unique<TListeInfoParametresServiceInvocable>()) {}

TInfoParametreServiceInvocable* TInfoMethodeServiceInvocable::ParametreParNom(const Chaine& ANom) const {
  for (int32_t i = 0; i < FParametres->GetNombre(); ++i)
    if (SameText(FParametres->GetParametre(i)->FNom, ANom)) return FParametres->GetParametre(i);
  return nullptr;
}

void TInfoMethodeServiceInvocable::SetSerialisateurParametre(const Chaine& ANom,
                                                             ISerialisateurParametre* ASerialisateur) {
  TInfoParametreServiceInvocable* parametre = ParametreParNom(ANom);
  if (parametre == nullptr) throw EArgumentException(Format(u"Paramètre %s inconnu de %s", {ANom, FNom}));
  parametre->SetSerialisateur(ASerialisateur);
}

void TInfoMethodeServiceInvocable::Ecrire(IFormatter* AFormatter) {
  ExigerEcriture(AFormatter->WriteString(FNom));
  ExigerEcriture(AFormatter->WriteWord(FTaillePile));
  ExigerEcriture(AFormatter->WriteByte(FResultatDirect ? 1 : 0));
  ExigerEcriture(AFormatter->WriteLongInt(FOptions));
  FParametres->Serialiser(AFormatter, TFSComplet::Classe());
}

void TInfoMethodeServiceInvocable::Lire(IFormatter* AFormatter) {
  ExigerLecture(AFormatter->ReadString(FNom));
  ExigerLecture(AFormatter->ReadWord(FTaillePile));
  uint8_t direct = 0;
  ExigerLecture(AFormatter->ReadByte(direct));
  FResultatDirect = direct != 0;
  ExigerLecture(AFormatter->ReadLongInt(FOptions));
  FParametres->Deserialiser(AFormatter, TFSComplet::Classe());
  // Wire data only, but a table that points outside its own frame, or
  // modes that mean nothing, is no table of a sound peer.
  const int32_t cadre = static_cast<int32_t>(FTaillePile) + 8;
  for (int32_t i = 0; i < FParametres->GetNombre(); ++i) {
    TInfoParametreServiceInvocable* parametre = FParametres->GetParametre(i);
    if (parametre->FPosition < 0 || parametre->FPosition >= cadre || parametre->FMode > 7)
      ProxyIncorrect(FNom + u"." + parametre->FNom);
  }
  ResoudreSousParametres(*this);
}

// ---------------------------------------------------- TProxyServiceInvocable

TProxyServiceInvocable::TProxyServiceInvocable(bool ALiberationAuto) : TObjetSerialisable(ALiberationAuto) {}

bool TProxyServiceInvocable::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TProxyServiceInvocable, IProxyServiceInvocable, IFSTraceInfoInvocation>(this, AIID,
                                                                                                   AObj) ||
         TObjetSerialisable::ChercherInterface(AIID, AObj);
}

namespace {

void TracerSectionProxy(IFormatter* AFormatter, ChaineVue ANom, const Chaine& ATexte) {
  AFormatter->BeginWriteSection(ANom);
  AFormatter->WriteString(ATexte);
  AFormatter->EndWriteSection();
}

}  // namespace

void TProxyServiceInvocable::TracerInfoInvocation(IFormatter* AFormatter, const TFSTraceInfoInvocation*) {
  TracerSectionProxy(AFormatter, u"Classe", ClassName());
  AFormatter->BeginWriteSection(u"Service");
  AFormatter->WriteGUID(FService);
  AFormatter->EndWriteSection();
}

void TProxyGeneriqueServiceInvocable::TracerInfoInvocation(IFormatter* AFormatter,
                                                           const TFSTraceInfoInvocation* AFormat) {
  TProxyServiceInvocable::TracerInfoInvocation(AFormatter, AFormat);
  AssurerTable();
  TracerSectionProxy(AFormatter, u"NomService", FNomService);
  AFormatter->BeginWriteSection(u"Methodes");
  for (size_t position = 3; position < FMethodes.size(); ++position) {
    TInfoMethodeServiceInvocable& methode = *FMethodes[position];
    AFormatter->BeginWriteSection(u"Methode");
    TracerSectionProxy(AFormatter, u"Classe", methode.ClassName());
    TracerSectionProxy(AFormatter, u"Nom", methode.FNom);
    AFormatter->BeginWriteSection(u"Parametres");
    methode.FParametres->TracerInfoInvocation(AFormatter, AFormat);
    AFormatter->EndWriteSection();
    AFormatter->EndWriteSection();
  }
  AFormatter->EndWriteSection();
}

void TProxyServiceInvocable::SetImplementation(IInterface* AImplementation) {
  FImplementation = IPtr<IInterface>(AImplementation);
}

void TProxyServiceInvocable::SetInvocateur(IInvocateurService* AInvocateur) {
  FInvocateur = IPtr<IInvocateurService>(AInvocateur);
}

void TProxyServiceInvocable::Invoquer(int32_t, IContexteSerialisation*, const TypeOctetsService&,
                                      TypeOctetsService&) {
  LeverErreurAbstraite();
}

void TProxyServiceInvocable::Serialiser(IFormatter* AFormatter, const TFSComplet*) {
  ExigerEcriture(AFormatter->WriteGUID(FService));
}

void TProxyServiceInvocable::Deserialiser(IFormatter* AFormatter, const TFSComplet*) {
  ExigerLecture(AFormatter->ReadGUID(FService));
}

void TProxyServiceLocal::Invoquer(int32_t, IContexteSerialisation*, const TypeOctetsService&, TypeOctetsService&) {
  throw Exception(LoadResString(rsLienInvocationDistanteInterdite));
}

// ------------------------------------------- TProxyGeneriqueServiceInvocable

TProxyGeneriqueServiceInvocable::TProxyGeneriqueServiceInvocable(bool ALiberationAuto)
    : TProxyServiceInvocable(ALiberationAuto) {}

TProxyGeneriqueServiceInvocable::~TProxyGeneriqueServiceInvocable() = default;

bool TProxyGeneriqueServiceInvocable::ChercherInterface(const TGUID& AIID, void** AObj) {
  if (AIID == FService && FDescription != nullptr && FDescription->CreerStub != nullptr) {
    if (!FStub) FStub.reset(FDescription->CreerStub(this, CommeInterface()));
    *AObj = FStub->InterfaceService();
    return true;
  }
  return ChercherInterfaces<TProxyGeneriqueServiceInvocable, IAppelService>(this, AIID, AObj) ||
         TProxyServiceInvocable::ChercherInterface(AIID, AObj);
}

void TProxyGeneriqueServiceInvocable::AssurerTable() {}

void TProxyGeneriqueServiceInvocable::TableDeBase() {
  FMethodes.clear();
  FMethodes.push_back(MethodeDeBase(u"QueryInterface", 12));
  FMethodes.push_back(MethodeDeBase(u"_AddRef", 4));
  FMethodes.push_back(MethodeDeBase(u"_Release", 4));
}

TInfoMethodeServiceInvocable* TProxyGeneriqueServiceInvocable::MethodeParNom(const Chaine& ANom) {
  AssurerTable();
  for (const auto& methode : FMethodes)
    if (SameText(methode->FNom, ANom)) return methode.get();
  return nullptr;
}

TInfoMethodeServiceInvocable* TProxyGeneriqueServiceInvocable::Methode(int32_t APosition) {
  AssurerTable();
  if (APosition < 0 || APosition >= static_cast<int32_t>(FMethodes.size())) return nullptr;
  return FMethodes[static_cast<size_t>(APosition)].get();
}

int32_t TProxyGeneriqueServiceInvocable::NombreMethodes() {
  AssurerTable();
  return static_cast<int32_t>(FMethodes.size());
}

void TProxyGeneriqueServiceInvocable::Invoquer(int32_t APosition, IContexteSerialisation* AContexte,
                                               const TypeOctetsService& AParametres, TypeOctetsService& AResultat) {
  AResultat.clear();
  AssurerTable();
  // A proxy read from the peer has no implementation here; nor does one
  // whose interface this side cannot dispatch.
  if (!FImplementation || FTableRecue || FDescription == nullptr || FDescription->Dispatcher == nullptr)
    throw Exception(LoadResString(rsLienInvocationDistanteInterdite));
  if (APosition < 3 || APosition >= static_cast<int32_t>(FMethodes.size())) IndiceInvalide(APosition);
  TInfoMethodeServiceInvocable& methode = *FMethodes[static_cast<size_t>(APosition)];
  const int32_t nombre = methode.NombreParametres();

  TGestionnaireConteneurs conteneurs;
  std::vector<TConteneurParametre*> valeurs(static_cast<size_t>(nombre));
  std::vector<void*> arguments(static_cast<size_t>(nombre));
  auto liberer = [&] {
    for (int32_t i = nombre - 1; i >= 0; --i)
      if (valeurs[static_cast<size_t>(i)] != nullptr)
        methode.Parametre(i)->InitialiserConteneur(valeurs[static_cast<size_t>(i)], true);
  };
  try {
    for (int32_t i = 0; i < nombre; ++i) {
      valeurs[static_cast<size_t>(i)] = conteneurs.GetOrCreate(methode.Parametre(i));
      arguments[static_cast<size_t>(i)] = valeurs[static_cast<size_t>(i)]->FAdresseValeur;
    }
    {
      TBytesStream flux(AParametres);
      TBinaryFormatter formatter(nullptr, true, &flux, false, nullptr);
      formatter.SetContexte(AContexte);
      for (int32_t i = 0; i < nombre; ++i)
        if ((methode.Parametre(i)->FMode & kModeEnvoye) != 0)
          methode.Parametre(i)->DeserialiserValeur(valeurs[static_cast<size_t>(i)], &formatter, false);
    }
    FDescription->Dispatcher(FImplementation.get(), APosition - 3, arguments.data());
    TMemoryStream flux;
    {
      TBinaryFormatter formatter(nullptr, true, &flux, false, nullptr);
      formatter.SetContexte(AContexte);
      for (int32_t i = nombre - 1; i >= 0; --i) {
        TInfoParametreServiceInvocable* parametre = methode.Parametre(i);
        if ((parametre->FMode & kModeRetourne) != 0)
          parametre->SerialiserValeur(valeurs[static_cast<size_t>(i)], &formatter, parametre->EstEnPlace());
      }
    }
    AResultat = flux.Octets();
  } catch (...) {
    liberer();
    throw;
  }
  liberer();
}

void TProxyGeneriqueServiceInvocable::Envoyer(int32_t APositionDistante, TInfoMethodeServiceInvocable& AMethode,
                                              void* const* AArguments) {
  if (!FInvocateur) throw Exception(LoadResString(rsLienInvocationDistanteInterdite));
  IPtr<IContexteSerialisation> contexte;
  FInvocateur->GetContexteSerialisation(contexte);
  const int32_t nombre = AMethode.NombreParametres();
  TGestionnaireConteneurs conteneurs;
  std::vector<TConteneurParametre*> valeurs(static_cast<size_t>(nombre));
  auto liberer = [&] {
    for (int32_t i = nombre - 1; i >= 0; --i)
      if (valeurs[static_cast<size_t>(i)] != nullptr)
        AMethode.Parametre(i)->InitialiserConteneur(valeurs[static_cast<size_t>(i)], false);
  };
  try {
    // Every value sent is in its container before any is written: a number
    // finds its genre whatever their order.
    for (int32_t i = 0; i < nombre; ++i) {
      TInfoParametreServiceInvocable* parametre = AMethode.Parametre(i);
      valeurs[static_cast<size_t>(i)] = conteneurs.GetOrCreate(parametre);
      if ((parametre->FMode & kModeEnvoye) != 0)
        parametre->CopierValeur(AArguments[i], valeurs[static_cast<size_t>(i)]->FAdresseValeur, false);
    }
    TypeOctetsService requete;
    {
      TMemoryStream flux;
      {
        TBinaryFormatter formatter(nullptr, true, &flux, false, nullptr);
        formatter.SetContexte(contexte.get());
        for (int32_t i = 0; i < nombre; ++i)
          if ((AMethode.Parametre(i)->FMode & kModeEnvoye) != 0)
            AMethode.Parametre(i)->SerialiserValeur(valeurs[static_cast<size_t>(i)], &formatter, false);
      }
      requete = flux.Octets();
    }
    TypeOctetsService reponse;
    FInvocateur->InvoquerService(FService, APositionDistante, requete, AMethode.FOptions, reponse);
    TBytesStream flux(reponse);
    TBinaryFormatter formatter(nullptr, true, &flux, false, nullptr);
    formatter.SetContexte(contexte.get());
    for (int32_t i = nombre - 1; i >= 0; --i) {
      TInfoParametreServiceInvocable* parametre = AMethode.Parametre(i);
      if ((parametre->FMode & kModeRetourne) == 0) continue;
      parametre->DeserialiserValeur(valeurs[static_cast<size_t>(i)], &formatter, parametre->EstEnPlace());
      parametre->CopierValeur(valeurs[static_cast<size_t>(i)]->FAdresseValeur, AArguments[i], false);
    }
  } catch (...) {
    liberer();
    throw;
  }
  liberer();
}

void TProxyGeneriqueServiceInvocable::InvoquerDistant(int32_t APosition, void* const* AArguments) {
  TInfoMethodeServiceInvocable* methode = Methode(APosition);
  if (methode == nullptr || APosition < 3) IndiceInvalide(APosition);
  Envoyer(APosition, *methode, AArguments);
}

TProxyGeneriqueServiceInvocable::TMethodeLocale& TProxyGeneriqueServiceInvocable::MethodeLocale(int32_t ASlot) {
  if (FDescription == nullptr || ASlot < 0 || ASlot >= FDescription->NombreMethodes) IndiceInvalide(ASlot + 3);
  if (FMethodesLocales.size() != static_cast<size_t>(FDescription->NombreMethodes))
    FMethodesLocales.assign(static_cast<size_t>(FDescription->NombreMethodes), TMethodeLocale{});
  TMethodeLocale& locale = FMethodesLocales[static_cast<size_t>(ASlot)];
  if (locale.Methode) return locale;
  const TDescriptionMethode& declaree = FDescription->Methodes[ASlot];
  // Overloads share a name: the n-th of that name here is the n-th there.
  int32_t rang = 0;
  for (int32_t j = 0; j < ASlot; ++j)
    if (SameText(FDescription->Methodes[j].Nom, declaree.Nom)) ++rang;
  TInfoMethodeServiceInvocable* distante = nullptr;
  int32_t position = -1;
  for (int32_t i = 3; i < static_cast<int32_t>(FMethodes.size()); ++i)
    if (SameText(FMethodes[static_cast<size_t>(i)]->FNom, declaree.Nom) && rang-- == 0) {
      distante = FMethodes[static_cast<size_t>(i)].get();
      position = i;
      break;
    }
  if (distante == nullptr)
    throw Exception(Format(LoadResString(rsLienMethodeDistanteAbsente), {FNomService, Chaine(declaree.Nom)}));
  IPtr<TInfoMethodeServiceInvocable> methode = ConstruireMethode(declaree);
  // The same parameters, in the same order and modes, on both sides (their
  // names are no part of the protocol); the peer's table names the tables of
  // the row numbers, resolved on this side.
  bool identique = methode->NombreParametres() == distante->NombreParametres() &&
                   methode->FResultatDirect == distante->FResultatDirect;
  for (int32_t i = 0; identique && i < methode->NombreParametres(); ++i) {
    TInfoParametreServiceInvocable* local = methode->Parametre(i);
    TInfoParametreServiceInvocable* recu = distante->Parametre(i);
    identique = local->FMode == recu->FMode && AdopterTraductions(*local, *recu);
  }
  if (!identique)
    throw Exception(Format(LoadResString(rsLienMethodeDistanteDifferente), {Chaine(declaree.Nom), FNomService}));
  // The lent serialisers find a number's genre among this method's
  // parameters, whose values the call fills.
  ResoudreSousParametres(*methode);
  methode->FOptions = distante->FOptions | declaree.Options;
  locale.Methode = methode;
  locale.PositionDistante = position;
  return locale;
}

void TProxyGeneriqueServiceInvocable::Appeler(int32_t ASlot, void* const* AArguments) {
  AssurerTable();
  if (!FTableRecue) {
    // A table built here from the description: its own positions.
    TInfoMethodeServiceInvocable* methode = Methode(ASlot + 3);
    if (methode == nullptr || ASlot < 0) IndiceInvalide(ASlot + 3);
    Envoyer(ASlot + 3, *methode, AArguments);
    return;
  }
  TMethodeLocale& locale = MethodeLocale(ASlot);
  Envoyer(locale.PositionDistante, *locale.Methode, AArguments);
}

void TProxyGeneriqueServiceInvocable::Serialiser(IFormatter* AFormatter, const TFSComplet* AFormat) {
  AssurerTable();
  TProxyServiceInvocable::Serialiser(AFormatter, AFormat);
  ExigerEcriture(AFormatter->WriteString(FNomService));
  ExigerEcriture(AFormatter->WriteLongInt(static_cast<int32_t>(FMethodes.size())));
  for (const auto& methode : FMethodes) methode->Ecrire(AFormatter);
}

void TProxyGeneriqueServiceInvocable::Deserialiser(IFormatter* AFormatter, const TFSComplet* AFormat) {
  TProxyServiceInvocable::Deserialiser(AFormatter, AFormat);
  ExigerLecture(AFormatter->ReadString(FNomService));
  int32_t nombre = 0;
  ExigerLecture(AFormatter->ReadLongInt(nombre));
  if (nombre < 3 || nombre > cNombreMaximalMethodes) ProxyIncorrect(FNomService);
  VerifierNombreElementsLu(AFormatter, nombre, cTailleMinimaleMethode);
  std::vector<IPtr<TInfoMethodeServiceInvocable>> methodes;
  methodes.reserve(static_cast<size_t>(nombre));
  for (int32_t i = 0; i < nombre; ++i) {
    IPtr<TInfoMethodeServiceInvocable> methode(new TInfoMethodeServiceInvocable());
    methode->Lire(AFormatter);
    methodes.push_back(std::move(methode));
  }
  FMethodes = std::move(methodes);
  FMethodesLocales.clear();
  FStub.reset();
  FTableRecue = true;
  FDescription = ChercherDescriptionService(FService);
}

// ------------------------------------------------ TProxyAutoServiceInvocable

TProxyAutoServiceInvocable::TProxyAutoServiceInvocable(bool ALiberationAuto)
    : TProxyGeneriqueServiceInvocable(ALiberationAuto) {}

TProxyAutoServiceInvocable::TProxyAutoServiceInvocable(const TDescriptionService& ADescription, TBaseXi* ABase)
    : TProxyGeneriqueServiceInvocable(true), FBase(ABase), FAConstruire(true) {
  FService = ADescription.Guid;
  FDescription = &ADescription;
  FNomService = ADescription.Nom;
}

void TProxyAutoServiceInvocable::AssurerTable() {
  if (!FAConstruire) return;
  FAConstruire = false;
  FMethodes = ProxiesServices::ConstruireTable(*FDescription, FBase);
}

// ------------------------------------------------------------ ProxiesServices

namespace ProxiesServices {

std::vector<IPtr<TInfoMethodeServiceInvocable>> ConstruireTable(const TDescriptionService& ADescription,
                                                                TBaseXi* ABase) {
  std::vector<IPtr<TInfoMethodeServiceInvocable>> table;
  table.push_back(MethodeDeBase(u"QueryInterface", 12));
  table.push_back(MethodeDeBase(u"_AddRef", 4));
  table.push_back(MethodeDeBase(u"_Release", 4));
  for (int32_t i = 0; i < ADescription.NombreMethodes; ++i) {
    const TDescriptionMethode& declaree = ADescription.Methodes[i];
    IPtr<TInfoMethodeServiceInvocable> methode = ConstruireMethode(declaree);
    if (ABase != nullptr)
      for (int32_t t = 0; t < declaree.NombreTraductions; ++t)
        SerialisateurNumeroArticle::AppliquerTraduction(*methode, declaree.Traductions[t], ABase);
    table.push_back(std::move(methode));
  }
  return table;
}

void DeclarerClassesProxies() {
  DeclarerSerialisateursParametre();
  DeclarerAccesInterface<IResultat>();
  DeclarerAccesInterface<IProxyServiceInvocable>();
  DeclarerAccesInterface<IGestionDonneesAnnexes>();
  TProxyServiceInvocable::GetMetaInfoClasse();
  TProxyServiceLocal::GetMetaInfoClasse();
  TProxyGeneriqueServiceInvocable::GetMetaInfoClasse();
  TProxyAutoServiceInvocable::GetMetaInfoClasse();
  SerialisateurNumeroArticle::DeclarerSerialisateursArticle();
}

}  // namespace ProxiesServices
