#pragma once
// TBaseXi: the in-memory base. It creates, registers and owns the parameter
// blocks, the tables and the query objects of one open base, in a fixed
// order of construction steps that its descendants fill (see Creer). It gives
// the tables by class, the services of the base, the transactions of its
// transaction manager, and the publisher of its change notifications.
//
// Owns: parameter blocks, tables, query objects, transactional singletons,
// genre associations, publisher and the objects handed to
// AjouterObjetPossede. Holds a reference on the transaction manager and on
// each initial-article manager; the service list and the attached objects
// belong to others.
// Main thread only.
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "datacore/GestionnaireArticlesInitiaux.h"
#include "datacore/I_BaseTrans.h"
#include "foundation/Methode.h"
#include "foundation/PublisherStd.h"
#include "platform/Classe.h"

class TAssocParGenreValeurEtTable;
class TBaseXi;
class TCollectionSingletonsTransactionnels;
class TListeProxiesServicesInvocables;
class TParametresBase;
class TPublisherBaseXi;
class TRequetesXi;
class TXi;
class TXiClientServeur_;

// One table's part of a base transaction.
struct TypeTransactionXi {
  TXi* Table = nullptr;
};

// A transaction over every table of a base (one entry per table, in table
// order) and over its transactional singletons. Empty once ended.
struct TypeTransactionBaseXi {
  TCollectionSingletonsTransactionnels* Singletons = nullptr;
  std::vector<TypeTransactionXi> Transactions;

  bool EstVide() const { return Singletons == nullptr && Transactions.empty(); }
};

// Opening and closing of a base object, fired by its persistent base.
// Tagged so that an events manager keeps it apart from other events of the
// same signature.
using TNotifOpenCloseBaseXi =
    TMethode<void(TBaseXi* ABase, TypeOperationOuverture AEvenement), struct EtiquetteNotifOpenCloseBaseXi>;

class TBaseXi : public TObject {
  MK_CLASSE(TBaseXi);

 public:
  // A constructor cannot reach a descendant's overrides: a base object is
  // made by Creer, which runs the constructor (step 1: the containers) and
  // then Construire (the virtual steps).
  template <class T, class... A>
  static T* Creer(A&&... AArguments) {
    std::unique_ptr<T> base(new T(static_cast<A&&>(AArguments)...));
    base->Construire();
    return base.release();
  }

  explicit TBaseXi(int32_t ANumeroBase);
  TBaseXi(const TBaseXi&) = delete;
  TBaseXi& operator=(const TBaseXi&) = delete;
  // Frees, in order: the initial-article managers, the singletons, the
  // queries, the two table dictionaries, the tables, the parameter blocks,
  // the publisher, the genre associations, the attached objects' dictionary
  // and the owned objects.
  ~TBaseXi() override;

  // Steps 2 to 6 of the construction: CreerParametres, CreerTables,
  // DeclarerTablesDeGenre, the references of every table, CreerRequetes,
  // CreerRequetesVisu. A second call raises EInvalidOperation.
  void Construire();
  bool Construite() const { return FConstruite; }

  // ---- Registration (the base takes ownership)
  // Appends the block and gives it the base's publisher.
  void AjouterParametres(TParametresBase* AParametres);
  // Appends the table and registers it under its exact class, replacing an
  // earlier registration of that class.
  void AjouterTable(TXiClientServeur_* ATable);
  void AjouterRequetes(TRequetesXi* ARequetes);

  // ---- Tables
  int32_t NbTables() const { return static_cast<int32_t>(FTables.size()); }
  // 0-based, in creation order; EListError outside 0 .. NbTables - 1.
  TXiClientServeur_* GetTableParRang(int32_t AIndice) const;
  // The table registered under exactly that class; nil when none.
  TXiClientServeur_* GetTable(TClass AClasse) const;
  // The table of that class or of a descendant (the first in creation
  // order); nil when none. Each table's classes are recorded when it is
  // added, so that the lookup writes nothing.
  TXiClientServeur_* GetTableHeritee(TClass AClasse) const;
  int32_t NbParametres() const { return static_cast<int32_t>(FParametres.size()); }
  TParametresBase* GetParametresParRang(int32_t AIndice) const;
  int32_t NbRequetes() const { return static_cast<int32_t>(FRequetes.size()); }
  TRequetesXi* GetRequetesParRang(int32_t AIndice) const;

  // ---- Services
  // The service's proxy queried for AIID: false (*AObj nil) when the base
  // has no service list, the list has no proxy for AIID, or the proxy does
  // not offer it.
  bool GetService(const TGUID& AIID, void** AObj) const;
  template <class I>
  IPtr<I> GetService() const {
    void* objet = nullptr;
    if (!GetService(I::IID, &objet)) return nullptr;
    return IPtr<I>(static_cast<I*>(objet), Adopter);
  }
  TListeProxiesServicesInvocables* Services() const { return FServices; }

  // ---- Transactions of the base's manager
  void SetGestionnaireTransactions(IBaseTrans* AGestionnaire);
  IBaseTrans* GestionnaireTransactions() const { return FGestionnaireTransactions.get(); }
  // Asks the manager to open a transaction; EInvalidOperation without one.
  void DebuterTransaction(bool ASimulation, IPtr<ITransactionBase>& ATransaction);
  // The manager's simulation state; False without a manager.
  bool EnSimulation() const;

  // ---- Built-in rows
  // Replaces an earlier manager of the class; nil removes it.
  void DeclarerGestionnaireArticlesInitiaux(TClass AClasseTable, IGestionnaireArticlesInitiaux* AGestionnaire);
  IGestionnaireArticlesInitiaux* GetGestionnaireArticlesInitiaux(TClass AClasseTable) const;
  // Runs the manager of the class (nil: of every table's class, in creation
  // order). Errors of the managers never reach the caller.
  void InitialiserArticlesInitiaux(TClass AClasseTable, bool AFlag);

  // ---- Whole-base operations
  // Vider on every table in creation order, then Initialiser on the singletons.
  void InitialiserTables();
  void DeclarerValeursInterditesTables();
  void DebuterTransactionTables(TypeTransactionBaseXi& ATransaction);
  // Commit (or Rollback) of every table in the record's order, then of the
  // singletons; the record is emptied. An empty record does nothing.
  void CommitTransactionTables(TypeTransactionBaseXi& ATransaction);
  void RollbackTransactionTables(TypeTransactionBaseXi& ATransaction);
  // Empties the record without commit or rollback.
  void AbandonnerTransactionTables(TypeTransactionBaseXi& ATransaction);
  // Marks every table as read by the request threads (TXi::LueParLesFils),
  // or no longer: the list of open bases does it when it takes the base and
  // when it hands it back.
  void DeclarerLueParLesFils(bool ALue);

  // ---- Attached and owned objects
  // Attaches an object under a class, replacing an earlier one (not owned).
  void AttacherObjet(TClass AClasse, TObject* AObjet);
  // Nil when none is attached under that class.
  TObject* GetObjetAttache(TClass AClasse) const;
  // The base frees the object with itself.
  void AjouterObjetPossede(TObject* AObjet);

  // ---- Other
  int32_t NumeroBase() const { return FNumeroBase; }
  TCollectionSingletonsTransactionnels* Singletons() const { return FSingletons; }
  TAssocParGenreValeurEtTable* AssocParGenreValeurEtTable() const { return FAssocGenres; }
  TPublisherBaseXi* Publisher() const { return FPublisher; }

  // ---- Virtual operations, in slot order
 protected:
  // Construction steps, in the order Construire runs them.
  virtual void CreerParametres();
  virtual void CreerTables() = 0;
  virtual void DeclarerTablesDeGenre();
  virtual void CreerRequetes();
  virtual void CreerRequetesVisu();

 public:
  // Replaces the service list (not owned; nil allowed).
  virtual void SetServices(TListeProxiesServicesInvocables* AServices);

 protected:
  // The classes whose tables PurgerArticlesNonReferences cleans: none here.
  virtual void GetClassesTablesAPurger(std::vector<TClass>& AClasses);

 public:
  // Resets the parameter blocks in descendants: nothing here.
  virtual void InitialiserParametres();
  // Deletes the unreferenced articles of the tables of GetClassesTablesAPurger.
  virtual void PurgerArticlesNonReferences();

 private:
  void ExecuterGestionnaire(TClass AClasseTable, IGestionnaireArticlesInitiaux* AGestionnaire, bool AFlag);

  TListeProxiesServicesInvocables* FServices = nullptr;               // not owned
  TCollectionSingletonsTransactionnels* FSingletons = nullptr;        // owned
  std::map<TClass, TObject*> FObjetsAttaches;                         // not owned
  std::vector<TObject*> FObjetsPossedes;                              // owned
  std::map<TClass, IPtr<IGestionnaireArticlesInitiaux>> FGestionnairesArticlesInitiaux;
  std::map<TClass, TXiClientServeur_*> FTablesParClasse;
  std::map<TClass, TXiClientServeur_*> FTablesParClasseOuAncetre;
  int32_t FNumeroBase;
  IPtr<IBaseTrans> FGestionnaireTransactions;
  std::vector<TParametresBase*> FParametres;                          // owned
  std::vector<TXiClientServeur_*> FTables;                            // owned
  std::vector<TRequetesXi*> FRequetes;                                // owned
  TAssocParGenreValeurEtTable* FAssocGenres = nullptr;                // owned
  TPublisherBaseXi* FPublisher = nullptr;                             // owned
  bool FConstruite = false;
};
