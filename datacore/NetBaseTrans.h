#pragma once
// The transactional persistent base. TNetBaseTrans adds to TNetBase nested
// transactions over its whole base object (every table, the transactional
// singletons and, through the "PARAMBASE" datum, the parameter blocks); a
// committed outermost transaction hands its change commands to the base,
// which appends them to its commands file and queues them to its network
// notifier in client/server mode. Transactions left open when network
// processing ends are rolled back. TNetXiTrans is the stored table of such a
// base: it applies received article commands and publishes the before/after
// notifications of the base object.
//
// Transactions are reference-counted; the base holds the current one. The
// base is created not counted, as every persistent base. Main thread only.
#include <cstdint>
#include <exception>
#include <vector>

#include "datacore/BaseXi.h"
#include "datacore/I_BaseTrans.h"
#include "datacore/NetBase.h"
#include "datacore/NetParametresBase.h"
#include "datacore/NetXi.h"

class TCommandeModification;
class TNetBaseTrans;

// A base transaction that collects the change commands made under it.
class ITransactionNetBase : public virtual ITransactionBase {
 public:
  static constexpr TGUID IID = "{883D066F-E709-4096-BA43-F960A5ABB78F}"_guid;
  // Takes the commands, in order: the transaction frees them on rollback and
  // hands them on (to its enclosing transaction or to the base) on commit.
  virtual void AjouterCommandes(TOpenArray<TCommandeModification*> ACommandes) = 0;

 protected:
  ~ITransactionNetBase() = default;
};

class INetBaseTrans : public virtual IBaseTrans {
 public:
  static constexpr TGUID IID = "{22CB00EA-C8CA-4F62-8C9E-344E9584616F}"_guid;
  // A new transaction, current from now on; ALocale: opened in local mode.
  virtual void CreerTransaction(bool ALocale, IPtr<ITransactionNetBase>& ATransaction) = 0;
  // Nil when none.
  virtual IPtr<ITransactionNetBase> GetTransactionCourante() = 0;
  virtual void SetTransactionCourante(ITransactionNetBase* ATransaction) = 0;
  virtual bool EstBaseSecondaire() = 0;
  // Nested: while forced at least once, the base object uses the local
  // service proxies.
  virtual void ForcerServicesLocaux() = 0;
  virtual void LibererServicesLocaux() = 0;
  // Takes the commands: on return (or failure) ACommandes is empty, each
  // command either queued to the network notifier or freed.
  virtual void CommitCommandes(std::vector<TCommandeModification*>& ACommandes, bool AReconnexion,
                               bool ANotificationSeule) = 0;

 protected:
  ~INetBaseTrans() = default;
};

// A transaction over a whole base object. Created free-when-unreferenced;
// from its construction to its end it is the base's current transaction
// (the base holds it as an ITransactionNetBase, hence that interface here;
// the commands themselves are TNetTransaction's).
class TTransactionBaseMemoire : public TObjetInterfacable, public virtual ITransactionNetBase {
  MK_CLASSE(TTransactionBaseMemoire);

 public:
  // The enclosing transaction is the base's current one; opens a
  // transaction on every table of ABaseXi (nil allowed); then becomes the
  // base's current transaction.
  TTransactionBaseMemoire(INetBaseTrans* ABase, bool ALocale, TBaseXi* ABaseXi);
  // Drops the base-object transaction record and frees the supplementary
  // information.
  ~TTransactionBaseMemoire() override;

  virtual void RollbackInterne();
  virtual void CommitInterne();
  // The enclosing transaction becomes the base's current one again.
  virtual void Terminer();

  // ---- ITransactionBase
  int32_t GetNiveau() override;
  // Both first end the inner transactions left open (see
  // GererOubliFinTransaction), then roll back (commit) and end. A
  // transaction already ended is left alone.
  void Annuler() override;
  void Valider() override;
  void CreerSousTransaction(IPtr<ITransactionBase>& ATransaction) override;
  void AjouterInfosSupplementaires(TOpenArray<TInfosTransactionSupplementaire*> AInfos) override;
  TInfosTransactionSupplementaire* GetInfosSupplementaires(const Chaine& ANom) override;
  IPtr<ITransactionBase> GetTransactionEnglobante() override;
  bool EstLocale() override;

  bool EstTerminee() const { return FTerminee; }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;
  INetBaseTrans* Base() const { return FBase.get(); }
  const IPtr<ITransactionNetBase>& TransactionEnglobante() const { return FTransactionEnglobante; }

 private:
  // When the base's current transaction is not this one, inner
  // transactions were left open: they are rolled back from the innermost,
  // this one is rolled back too and "GestionOubliFinTransaction" is raised.
  void GererOubliFinTransaction();
  // Runs the rollback or the commit step, then ends the transaction whatever happens.
  void Finir(void (TTransactionBaseMemoire::*AEtape)());

  int32_t FNiveau;
  IPtr<INetBaseTrans> FBase;
  IPtr<ITransactionNetBase> FTransactionEnglobante;
  TBaseXi* FBaseXi;  // not owned
  TypeTransactionBaseXi FTransactionBaseXi;
  std::vector<TInfosTransactionSupplementaire*> FInfosSupplementaires;  // owned
  bool FLocale;
  bool FTerminee = false;
};

class TNetTransaction : public TTransactionBaseMemoire {
  MK_CLASSE(TNetTransaction);

 public:
  // A local transaction forces the base's local services until it ends.
  TNetTransaction(INetBaseTrans* ABase, bool ALocale, TBaseXi* ABaseXi);
  // Frees the commands still held (a transaction dropped without end).
  ~TNetTransaction() override;

  // Then its commands go to the enclosing transaction, or, for an outermost
  // one, to the base (CommitCommandes with reconnection).
  void CommitInterne() override;
  // Then its commands are freed.
  void RollbackInterne() override;
  void Terminer() override;

  void AjouterCommandes(TOpenArray<TCommandeModification*> ACommandes) override;

  const std::vector<TCommandeModification*>& GetCommandes() const { return FCommandes; }

 private:
  std::vector<TCommandeModification*> FCommandes;  // owned, in the order added
};

class TNetBaseTrans : public TNetBase, public IGestionNetModifParametreBase, public virtual INetBaseTrans {
  MK_CLASSE(TNetBaseTrans);

 public:
  // The TNetBase arguments; registers the base as its base object's
  // transaction manager (unless it is a copy).
  TNetBaseTrans(uint32_t ANumeroBase, TNetSessionDeTravailClass AClasseSession,
                TNetFichierParametresClass AClasseFichierParametres, TMulticastEventsManager* AEvenementsProgramme,
                IInterface* AInstanciateurBase, TCustomFormatterClass AClasseFormatter, uint32_t AOperationsInitiales,
                TBaseXi* ABaseXi);
  // Rolls back the transactions still open and leaves the base object's
  // transactions.
  ~TNetBaseTrans() override;

  // ---- INetBaseTrans
  // A TNetTransaction; with the "PARAMBASE" datum, it carries one
  // TInfosRollbackParametresBase over the datum's companions.
  void CreerTransaction(bool ALocale, IPtr<ITransactionNetBase>& ATransaction) override;
  IPtr<ITransactionNetBase> GetTransactionCourante() override;
  void SetTransactionCourante(ITransactionNetBase* ATransaction) override;
  // Also true while the current transaction is local.
  bool EstBaseSecondaire() override;
  void ForcerServicesLocaux() override;
  // Nothing when not forced.
  void LibererServicesLocaux() override;
  // In client/server mode (or for notification only), appends the commands
  // to the commands file; then frees them (notification only) or queues
  // them to the network notifier. A write failure of the file is journaled
  // and, with AReconnexion, met by reopening the file and one more attempt;
  // whatever cannot be written asks for the server to stop
  // (EExceptionArretServeurNecessaire), except the file failure without
  // reconnection, which passes.
  void CommitCommandes(std::vector<TCommandeModification*>& ACommandes, bool AReconnexion,
                       bool ANotificationSeule) override;

  // ---- IBaseTrans (what the base object asks)
  // CreerTransaction with ASimulation as the local flag.
  void DebuterTransaction(bool ASimulation, IPtr<ITransactionBase>& ATransaction) override;
  // The current transaction is local.
  bool EnSimulation() override;

  // ---- IGestionNetModifParametreBase: nothing is recorded here
  void EnregistrerModification(const Chaine& ANomParametres, uint32_t AOperation,
                               TOpenArray<IPtr<ICustomParametre>> AParametres, bool AOption) override;

  // Neither a secondary base (nor in a local transaction) nor in the
  // program's commit mode.
  bool DoitEnregistrerModification();

  // ---- TNetBase
  // Leaves the old base object's transactions, then manages the new one's.
  void SetBaseXi(TBaseXi* ABaseXi) override;
  // First drops every subscriber of the base object's publisher.
  void AvantLectureBase(IPtr<IResultat>& AErreur) override;
  void RetirerFichier(TNetFichier* AFichier) override;
  bool EnTransaction() override;
  // First rolls back every transaction still open.
  void TerminerTraitementReseau() override;

  TNetFichier* GetFichierCommandes() const { return FFichierCommandes; }
  int32_t GetNbForcagesServicesLocaux() const { return FNbForcagesServicesLocaux; }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;
  bool ServicesLocauxForces() override;
  void SetFichierCommandes(TNetFichier* AFichier) { FFichierCommandes = AFichier; }

 private:
  // The base object's transaction manager is this base (not for a copy).
  void GererBaseXi(TBaseXi* ABaseXi, bool AGerer);
  // Rolls back the current transaction while there is one; the first
  // failure, if any, is answered.
  std::exception_ptr AnnulerTransactionsOuvertes();
  // One attempt; the failures as CommitCommandes describes them.
  void EcrireCommandes(std::vector<TCommandeModification*>& ACommandes, bool AReconnexion, bool ANotificationSeule);

  TNetFichier* FFichierCommandes = nullptr;  // not owned
  IPtr<ITransactionNetBase> FTransactionCourante;
  int32_t FNbForcagesServicesLocaux = 0;
};

// The stored table of a transactional base.
class TNetXiTrans : public TNetXi {
  MK_CLASSE(TNetXiTrans);

 public:
  using TNetXi::TNetXi;

  // The command is a TCommandeModificationArticle: the table applies it
  // (TNetXi::AppliquerModificationArticle); any exception becomes AErreur.
  void AppliquerModification(TCommandeModification* ACommande, IPtr<IResultat>& AErreur) override;
  // Publish the change on the base object's publisher, for this table.
  void AvantModificationArticle(uint8_t AGenre, uint32_t ANumero, void* AArticle) override;
  void ApresModificationArticle(uint8_t AGenre, uint32_t ANumero) override;
  // Changes are not recorded by the stored table.
  void EnregistrerModification(uint8_t AGenre, uint32_t ANumero) override;
};
