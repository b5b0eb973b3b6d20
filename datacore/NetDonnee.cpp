#include "datacore/NetDonnee.h"

#include "datacore/NetBase.h"
#include "datacore/RessourcesDatacore.h"
#include "datacore/ResultatsBase.h"
#include "foundation/ConteneurParametre.h"
#include "foundation/ExceptionNet.h"
#include "foundation/SerialisateurParametre.h"
#include "foundation/SerialisationAuto.h"
#include "platform/TypeInfo.h"

const TypeOptionsStockage OptionsStockageParDefaut{false, true, true, false};

// ------------------------------------------------------------ TCustomNetDonnee

MK_DEFINIR_CLASSE(TCustomNetDonnee, TObjetSerialisable, nullptr)

TCustomNetDonnee::TCustomNetDonnee(TNetBase* ANetBase, const Chaine& ANom)
    : TObjetSerialisable(false),
      FOnDelete(std::make_unique<TMulticastEvent<TOnDeleteCustomNetDonnee>>()),
      FNom(ANom),
      FNetBase(ANetBase) {
  if (ANetBase != nullptr) FInfosNetBase = Supports<IInfosNetBase>(static_cast<IInterface*>(ANetBase->CommeInterface()));
}

TCustomNetDonnee::~TCustomNetDonnee() {
  // The file that lists the datum drops it here, before the datum is gone.
  FOnDelete->Invoke()(this);
  FOnDelete.reset();
  FInfosNetBase.reset();
}

bool TCustomNetDonnee::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TCustomNetDonnee, INetEnvoiPartiel>(this, AIID, AObj) ||
         TObjetSerialisable::ChercherInterface(AIID, AObj);
}

void TCustomNetDonnee::Serialiser(IFormatter* AFormatter, const TFSComplet*) { Serialiser(AFormatter); }

void TCustomNetDonnee::Deserialiser(IFormatter* AFormatter, const TFSComplet*) { Deserialiser(AFormatter); }

void TCustomNetDonnee::Serialiser(IFormatter* AFormatter) {
  IPtr<IResultat> parent;
  const Chaine& titre = LoadResString(rsErreurSerialisationNetDonnee);
  IPtr<IResultat> erreur;
  AvantEcriture(erreur);
  AjouterErreur(erreur, parent, titre, {FNom});
  erreur.reset();
  EcrireEntete(AFormatter, erreur);
  AjouterErreur(erreur, parent, titre, {FNom});
  erreur.reset();
  EcrireDonnee(AFormatter, erreur);
  AjouterErreur(erreur, parent, titre, {FNom});
  erreur.reset();
  ApresEcriture(erreur);
  AjouterErreur(erreur, parent, titre, {FNom});
  if (parent) throw EExceptionSerializationNetDonnee(parent);
}

void TCustomNetDonnee::Deserialiser(IFormatter* AFormatter) {
  IPtr<IResultat> parent;
  const Chaine& titre = LoadResString(rsErreurDeserialisationNetDonnee);
  IPtr<IResultat> erreur;
  AvantLecture(erreur);
  AjouterErreur(erreur, parent, titre, {FNom});
  erreur.reset();
  LireEntete(AFormatter, erreur);
  AjouterErreur(erreur, parent, titre, {FNom});
  erreur.reset();
  LireDonnee(AFormatter, erreur);
  AjouterErreur(erreur, parent, titre, {FNom});
  erreur.reset();
  ApresLecture(erreur);
  AjouterErreur(erreur, parent, titre, {FNom});
  if (parent) throw EExceptionDeserializationNetDonnee(parent);
}

void TCustomNetDonnee::DebuterEnvoiPartiel() {}

void TCustomNetDonnee::TerminerEnvoiPartiel() {}

void TCustomNetDonnee::AvantLecture(IPtr<IResultat>& AErreur) { AErreur.reset(); }

void TCustomNetDonnee::ApresLecture(IPtr<IResultat>& AErreur) { AErreur.reset(); }

void TCustomNetDonnee::AvantEcriture(IPtr<IResultat>& AErreur) { AErreur.reset(); }

void TCustomNetDonnee::ApresEcriture(IPtr<IResultat>& AErreur) { AErreur.reset(); }

void TCustomNetDonnee::GetNomClasseTable(Chaine& ANomClasse) { ANomClasse.clear(); }

void TCustomNetDonnee::AppliquerModification(TCommandeModification*, IPtr<IResultat>& AErreur) { AErreur.reset(); }

void TCustomNetDonnee::SetVersionExistence(TOpenArray<uint8_t> ANumeros) {
  FVersionExistence = Type_ProduitMorvaneKelsa::CreerVersion(ANumeros);
}

void TCustomNetDonnee::CommencerEnvoiPartiel() { DebuterEnvoiPartiel(); }

void TCustomNetDonnee::FinirEnvoiPartiel() { TerminerEnvoiPartiel(); }

bool TCustomNetDonnee::GetEnvoiPartiel() { return FEnvoiPartiel; }

void TCustomNetDonnee::SetEnvoiPartiel(bool AEnvoiPartiel) {
  if (AEnvoiPartiel == FEnvoiPartiel) return;
  FEnvoiPartiel = AEnvoiPartiel;
  if (AEnvoiPartiel)
    DebuterEnvoiPartiel();
  else
    TerminerEnvoiPartiel();
}

// ------------------------------------------------------------ TCustomNetTable

MK_DEFINIR_CLASSE(TCustomNetTable, TCustomNetDonnee, nullptr)

TCustomNetTable::TCustomNetTable(TNetBase* ANetBase, TOpenArray<uint8_t> ANumerosVersion, const Chaine& ANom)
    : TCustomNetDonnee(ANetBase, ANom), FGestionnaireConteneurs(std::make_unique<TGestionnaireConteneurs>()) {
  SetVersionExistence(ANumerosVersion);
}

TCustomNetTable::~TCustomNetTable() {
  // The container's value may hold managed parts (strings, interfaces): the
  // serialiser ends them before the manager frees the storage.
  if (FConteneur != nullptr && FSerialisateur) FSerialisateur->InitialiserConteneur(FConteneur, true);
  FConteneur = nullptr;
  FGestionnaireConteneurs.reset();
  FSerialisateur.reset();
}

void TCustomNetTable::PreparerStockageUneFois() {
  GetOptionsStockage(FOptions);
  IPtr<ISerialisateurParametre> serialisateur;
  GetSerialisateur(FOptions, serialisateur);
  if (!serialisateur) throw EInvalidOperation(Format(LoadResString(rsAucunSerialiseurNetTable), {FNom}));
  FSerialisateur = serialisateur;
  TConteneurParametre* conteneur = FSerialisateur->CreerConteneur(FGestionnaireConteneurs.get(), ClassName());
  FGestionnaireConteneurs->Ajouter(nullptr, conteneur);
  FConteneur = conteneur;
  FStockagePrepare = true;
}

IPtr<ISerialisateurParametre> TCustomNetTable::SerialisateurStocke(const TTypeInfo* ATypeStocke,
                                                                   const TypeOptionsStockage& AOptions) {
  // Typed, a stored record goes field by field through the serialiser that
  // service calls use for the same record: each field at its own width.
  if (!AOptions.Type) return IPtr<ISerialisateurParametre>(new TSerialisateurParametreRaw(ATypeStocke->Taille));
  return SerialisationAuto::CreerSerialisateur(ATypeStocke->Nom, ATypeStocke, nullptr);
}

const TypeOptionsStockage& TCustomNetTable::GetOptions() {
  PreparerStockage();
  return FOptions;
}

ISerialisateurParametre* TCustomNetTable::GetSerialisateurStocke() {
  PreparerStockage();
  return FSerialisateur.get();
}

TConteneurParametre* TCustomNetTable::GetConteneur() {
  PreparerStockage();
  return FConteneur;
}

TConteneurParametre* TCustomNetTable::CreerConteneur(TGestionnaireConteneurs* AGestionnaire) {
  PreparerStockage();
  TConteneurParametre* conteneur = FSerialisateur->CreerConteneur(AGestionnaire, ClassName());
  AGestionnaire->Ajouter(nullptr, conteneur);
  return conteneur;
}

void TCustomNetTable::GetOptionsStockage(TypeOptionsStockage& AOptions) { AOptions = OptionsStockageParDefaut; }

void TCustomNetTable::AvantApplicationModification(uint8_t, uint32_t) {}

void TCustomNetTable::ApresApplicationModification(uint8_t, uint32_t) {}

uint32_t TCustomNetTable::NbArticles() { return 0; }

void TCustomNetTable::OperationDebutee(int32_t) {}

void TCustomNetTable::OperationTerminee(int32_t) {}

void TCustomNetTable::NouvelleBaseCreee() {}

void TCustomNetTable::ApresLectureArticle(void*, uint32_t, IPtr<IResultat>& AErreur, void*) { AErreur.reset(); }

void TCustomNetTable::ConvertirVersArticle(TConteneurParametre* AConteneur, void* AArticle, IPtr<IResultat>& AErreur,
                                           uint8_t AGenre) {
  StockeVersArticle(AConteneur->FAdresseValeur, AArticle, AErreur, AGenre);
}

void TCustomNetTable::ConvertirVersStocke(const void* AArticle, TConteneurParametre* AConteneur,
                                          IPtr<IResultat>& AErreur, uint32_t ANumero, uint8_t AGenre) {
  PreparerStockage();
  FSerialisateur->InitialiserValeur(AConteneur->FAdresseValeur, true);
  ArticleVersStocke(AArticle, AConteneur->FAdresseValeur, AErreur, ANumero, AGenre);
}

int32_t TCustomNetTable::TailleStocke() {
  PreparerStockage();
  return FSerialisateur->GetTaille();
}
