#include "datacore/BaseXi.h"

#include "datacore/CollectionSingletonsTransactionnels.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "datacore/PublisherBaseXi.h"
#include "datacore/Referencement.h"
#include "datacore/RequetesXi.h"
#include "datacore/RessourcesDatacore.h"
#include "datacore/XiClientServeur.h"
#include "foundation/ParametresBase.h"
#include "platform/Exceptions.h"
#include "platform/Format.h"
#include "platform/RessourcesPlateforme.h"
#include "shell/I_JournalEvenements.h"
#include "shell/RessourcesShell.h"

MK_DEFINIR_CLASSE(TBaseXi, TObject, nullptr)

namespace {

template <class T>
T* ElementParRang(const std::vector<T*>& AListe, int32_t AIndice) {
  if (AIndice < 0 || AIndice >= static_cast<int32_t>(AListe.size()))
    throw EListError(Format(LoadResString(rsIndiceListeHorsLimites), {AIndice}));
  return AListe[static_cast<size_t>(AIndice)];
}

}  // namespace

TBaseXi::TBaseXi(int32_t ANumeroBase) : FNumeroBase(ANumeroBase) {
  FSingletons = new TCollectionSingletonsTransactionnels();
  FAssocGenres = new TAssocParGenreValeurEtTable();
  FPublisher = new TPublisherBaseXi(this);
}

TBaseXi::~TBaseXi() {
  FGestionnairesArticlesInitiaux.clear();
  delete FSingletons;
  FSingletons = nullptr;
  for (TRequetesXi* requetes : FRequetes) delete requetes;
  FRequetes.clear();
  FTablesParClasse.clear();
  FTablesParClasseOuAncetre.clear();
  for (TXiClientServeur_* table : FTables) delete table;
  FTables.clear();
  for (TParametresBase* parametres : FParametres) delete parametres;
  FParametres.clear();
  delete FPublisher;
  FPublisher = nullptr;
  delete FAssocGenres;
  FAssocGenres = nullptr;
  FObjetsAttaches.clear();
  for (TObject* objet : FObjetsPossedes) delete objet;
  FObjetsPossedes.clear();
}

void TBaseXi::Construire() {
  if (FConstruite) throw EInvalidOperation(Format(LoadResString(rsBaseDejaConstruite), {FNumeroBase}));
  FConstruite = true;
  CreerParametres();
  CreerTables();
  DeclarerTablesDeGenre();
  // Every table must exist before any declares its references: a reference
  // by genre reaches its destinations through the associations.
  for (TXiClientServeur_* table : FTables) table->SetAssocParGenreValeurEtTable(FAssocGenres);
  for (TXiClientServeur_* table : FTables) table->DeclarerReferences();
  CreerRequetes();
  CreerRequetesVisu();
}

void TBaseXi::CreerParametres() {}
void TBaseXi::DeclarerTablesDeGenre() {}
void TBaseXi::CreerRequetes() {}
void TBaseXi::CreerRequetesVisu() {}
void TBaseXi::GetClassesTablesAPurger(std::vector<TClass>& AClasses) { AClasses.clear(); }
void TBaseXi::InitialiserParametres() {}

void TBaseXi::AjouterParametres(TParametresBase* AParametres) {
  FParametres.push_back(AParametres);
  AParametres->SetPublisher(FPublisher);
}

void TBaseXi::AjouterTable(TXiClientServeur_* ATable) {
  FTables.push_back(ATable);
  FTablesParClasse[ATable->GetClasseTable()] = ATable;
  // The first table in creation order of each of its classes and ancestors,
  // filled here rather than at the lookups, which may run on several threads.
  for (TClass classe = ATable->ClassType(); classe != nullptr; classe = classe->Parent)
    FTablesParClasseOuAncetre.emplace(classe, ATable);
}

void TBaseXi::AjouterRequetes(TRequetesXi* ARequetes) { FRequetes.push_back(ARequetes); }

TXiClientServeur_* TBaseXi::GetTableParRang(int32_t AIndice) const { return ElementParRang(FTables, AIndice); }

TParametresBase* TBaseXi::GetParametresParRang(int32_t AIndice) const {
  return ElementParRang(FParametres, AIndice);
}

TRequetesXi* TBaseXi::GetRequetesParRang(int32_t AIndice) const { return ElementParRang(FRequetes, AIndice); }

TXiClientServeur_* TBaseXi::GetTable(TClass AClasse) const {
  const auto it = FTablesParClasse.find(AClasse);
  return it != FTablesParClasse.end() ? it->second : nullptr;
}

TXiClientServeur_* TBaseXi::GetTableHeritee(TClass AClasse) const {
  if (AClasse == nullptr) return nullptr;
  if (TXiClientServeur_* table = GetTable(AClasse)) return table;
  const auto it = FTablesParClasseOuAncetre.find(AClasse);
  return it != FTablesParClasseOuAncetre.end() ? it->second : nullptr;
}

bool TBaseXi::GetService(const TGUID& AIID, void** AObj) const {
  *AObj = nullptr;
  if (FServices == nullptr || !FServices->ProxyRecense(AIID)) return false;
  const IPtr<IInterface> proxy = FServices->GetProxy(AIID);
  return proxy->QueryInterface(AIID, AObj) == S_OK && *AObj != nullptr;
}

void TBaseXi::SetServices(TListeProxiesServicesInvocables* AServices) {
  if (AServices == FServices) return;
  FServices = AServices;
}

void TBaseXi::SetGestionnaireTransactions(IBaseTrans* AGestionnaire) { FGestionnaireTransactions = AGestionnaire; }

void TBaseXi::DebuterTransaction(bool ASimulation, IPtr<ITransactionBase>& ATransaction) {
  if (!FGestionnaireTransactions)
    throw EInvalidOperation(Format(LoadResString(rsBaseSansGestionnaireTransactions), {FNumeroBase}));
  FGestionnaireTransactions->DebuterTransaction(ASimulation, ATransaction);
}

bool TBaseXi::EnSimulation() const { return FGestionnaireTransactions && FGestionnaireTransactions->EnSimulation(); }

void TBaseXi::DeclarerGestionnaireArticlesInitiaux(TClass AClasseTable, IGestionnaireArticlesInitiaux* AGestionnaire) {
  if (AGestionnaire == nullptr)
    FGestionnairesArticlesInitiaux.erase(AClasseTable);
  else
    FGestionnairesArticlesInitiaux[AClasseTable] = AGestionnaire;
}

IGestionnaireArticlesInitiaux* TBaseXi::GetGestionnaireArticlesInitiaux(TClass AClasseTable) const {
  const auto it = FGestionnairesArticlesInitiaux.find(AClasseTable);
  return it != FGestionnairesArticlesInitiaux.end() ? it->second.get() : nullptr;
}

void TBaseXi::ExecuterGestionnaire(TClass AClasseTable, IGestionnaireArticlesInitiaux* AGestionnaire, bool AFlag) {
  TXiClientServeur_* table = GetTable(AClasseTable);
  if (table == nullptr) return;
  // Keeps the manager alive even if one of its steps drops its declaration.
  const IPtr<IGestionnaireArticlesInitiaux> gestionnaire(AGestionnaire);
  try {
    const uint32_t nbAvant = table->NbArticles();
    gestionnaire->PreparerArticlesInitiaux(AFlag);
    gestionnaire->CreerArticlesInitiaux(AFlag);
    if (!AFlag) gestionnaire->CompleterArticlesInitiaux(nbAvant);
  } catch (...) {
    // Built-in rows are a convenience: a manager that fails leaves its table
    // as it is, and neither the load nor the other managers stop for it.
  }
}

void TBaseXi::InitialiserArticlesInitiaux(TClass AClasseTable, bool AFlag) {
  if (AClasseTable != nullptr) {
    if (IGestionnaireArticlesInitiaux* gestionnaire = GetGestionnaireArticlesInitiaux(AClasseTable))
      ExecuterGestionnaire(AClasseTable, gestionnaire, AFlag);
    return;
  }
  // By index: a manager may register a table meanwhile.
  for (size_t i = 0; i < FTables.size(); ++i) {
    const TClass classe = FTables[i]->GetClasseTable();
    if (IGestionnaireArticlesInitiaux* gestionnaire = GetGestionnaireArticlesInitiaux(classe))
      ExecuterGestionnaire(classe, gestionnaire, AFlag);
  }
}

void TBaseXi::InitialiserTables() {
  for (TXiClientServeur_* table : FTables) table->Vider();
  FSingletons->Initialiser();
}

void TBaseXi::DeclarerLueParLesFils(bool ALue) {
  for (TXiClientServeur_* table : FTables) table->SetLueParLesFils(ALue);
}

void TBaseXi::DeclarerValeursInterditesTables() {
  for (TXiClientServeur_* table : FTables) table->DeclarerValeursInterdites();
}

void TBaseXi::DebuterTransactionTables(TypeTransactionBaseXi& ATransaction) {
  ATransaction.Transactions.clear();
  ATransaction.Transactions.reserve(FTables.size());
  for (TXiClientServeur_* table : FTables) ATransaction.Transactions.push_back({table->DebuterTransaction()});
  // The singletons must count the level too: without it they would save
  // nothing before their first change, and a rollback would undo an
  // enclosing level's changes instead of this one's.
  FSingletons->InitTransaction();
  ATransaction.Singletons = FSingletons;
}

void TBaseXi::CommitTransactionTables(TypeTransactionBaseXi& ATransaction) {
  for (const TypeTransactionXi& transaction : ATransaction.Transactions) transaction.Table->Commit();
  if (ATransaction.Singletons != nullptr) ATransaction.Singletons->Commit();
  AbandonnerTransactionTables(ATransaction);
}

void TBaseXi::RollbackTransactionTables(TypeTransactionBaseXi& ATransaction) {
  for (const TypeTransactionXi& transaction : ATransaction.Transactions) transaction.Table->Rollback();
  if (ATransaction.Singletons != nullptr) ATransaction.Singletons->Rollback();
  AbandonnerTransactionTables(ATransaction);
}

void TBaseXi::AbandonnerTransactionTables(TypeTransactionBaseXi& ATransaction) {
  ATransaction.Transactions.clear();
  ATransaction.Singletons = nullptr;
}

void TBaseXi::AttacherObjet(TClass AClasse, TObject* AObjet) { FObjetsAttaches[AClasse] = AObjet; }

TObject* TBaseXi::GetObjetAttache(TClass AClasse) const {
  const auto it = FObjetsAttaches.find(AClasse);
  return it != FObjetsAttaches.end() ? it->second : nullptr;
}

void TBaseXi::AjouterObjetPossede(TObject* AObjet) { FObjetsPossedes.push_back(AObjet); }

namespace {

void JournaliserSuppressionRefusee(TXiClientServeur_& ATable, uint32_t ANumero, const Chaine& AMessage) {
  const IPtr<IJournauxEvenements> journaux = GetJournauxEvenements();
  if (!journaux) return;
  journaux->AjouterEvenement(LoadResString(ConstJournalEvenements_RS_IdBase),
                             LoadResString(I_JournalEvenements_RS_PrioriteWarning),
                             Format(LoadResString(rsPurgeSuppressionRefusee),
                                    {ATable.ClassName(), ATable.GetIdentDeNumero(ANumero), AMessage}),
                             Chaine(), 0);
}

}  // namespace

void TBaseXi::PurgerArticlesNonReferences() {
  std::vector<TClass> classes;
  GetClassesTablesAPurger(classes);
  for (TClass classe : classes) {
    TXiClientServeur_* table = GetTable(classe);
    if (table == nullptr) continue;
    // Deleting frees numbers without moving the others: the highest number
    // taken first bounds the walk.
    const uint32_t plusGrand = table->PlusGrandNumero();
    for (uint32_t numero = 1; numero <= plusGrand; ++numero) {
      if (!table->ArticleExiste(numero) || table->NbReferencements(numero) != 0) continue;
      try {
        table->Supprimer(numero);
      } catch (const Exception& e) {
        // An article that cannot go (a hook refuses, a reference appeared)
        // stays: the purge is a clean-up, not a requirement. The
        // administrator still learns which row stayed, and why.
        JournaliserSuppressionRefusee(*table, numero, e.Message());
      }
    }
  }
}
