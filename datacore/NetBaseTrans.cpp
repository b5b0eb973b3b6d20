#include "datacore/NetBaseTrans.h"

#include <exception>

#include "datacore/CommandeArticle.h"
#include "datacore/CommandeModification.h"
#include "datacore/NetNotifiantReseau.h"
#include "datacore/PublisherBaseXi.h"
#include "datacore/RessourcesDatacore.h"
#include "foundation/DictionnaireExtensions.h"
#include "foundation/Erreur.h"
#include "foundation/ExceptionNet.h"
#include "shell/ApplicationCommuneMorvane.h"
#include "shell/I_JournalEvenements.h"
#include "shell/RessourcesShell.h"

namespace {

void LibererCommandes(std::vector<TCommandeModification*>& ACommandes) {
  for (TCommandeModification* commande : ACommandes) delete commande;
  ACommandes.clear();
}

}  // namespace

// ---------------------------------------------------------- TTransactionBaseMemoire

MK_DEFINIR_CLASSE(TTransactionBaseMemoire, TObjetInterfacable, nullptr)

TTransactionBaseMemoire::TTransactionBaseMemoire(INetBaseTrans* ABase, bool ALocale, TBaseXi* ABaseXi)
    : TObjetInterfacable(true),
      FBase(ABase),
      FTransactionEnglobante(ABase->GetTransactionCourante()),
      FBaseXi(ABaseXi) {
  FNiveau = FTransactionEnglobante ? FTransactionEnglobante->GetNiveau() + 1 : 0;
  FLocale = ALocale || (FTransactionEnglobante && FTransactionEnglobante->EstLocale());
  if (FBaseXi != nullptr) FBaseXi->DebuterTransactionTables(FTransactionBaseXi);
  // Last: the base's reference keeps the transaction alive from now on.
  FBase->SetTransactionCourante(this);
}

TTransactionBaseMemoire::~TTransactionBaseMemoire() {
  if (FBaseXi != nullptr) FBaseXi->AbandonnerTransactionTables(FTransactionBaseXi);
  for (TInfosTransactionSupplementaire* infos : FInfosSupplementaires) delete infos;
  FInfosSupplementaires.clear();
}

bool TTransactionBaseMemoire::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TTransactionBaseMemoire, ITransactionNetBase, ITransactionBase>(this, AIID, AObj) ||
         TObjetInterfacable::ChercherInterface(AIID, AObj);
}

int32_t TTransactionBaseMemoire::GetNiveau() { return FNiveau; }

void TTransactionBaseMemoire::GererOubliFinTransaction() {
  IPtr<ITransactionNetBase> courante = FBase->GetTransactionCourante();
  if (courante && courante->GetNiveau() == FNiveau) return;
  // Inner transactions left open are closed from the innermost outwards.
  while ((courante = FBase->GetTransactionCourante()) && courante->GetNiveau() > FNiveau) {
    courante->Annuler();
    if (FBase->GetTransactionCourante() == courante) FBase->SetTransactionCourante(nullptr);
  }
  try {
    RollbackInterne();
  } catch (...) {
    Terminer();
    throw;
  }
  Terminer();
  throw Exception(LoadResString(rsGestionOubliFinTransaction));
}

void TTransactionBaseMemoire::Annuler() { Finir(&TTransactionBaseMemoire::RollbackInterne); }

void TTransactionBaseMemoire::Valider() { Finir(&TTransactionBaseMemoire::CommitInterne); }

void TTransactionBaseMemoire::Finir(void (TTransactionBaseMemoire::*AEtape)()) {
  if (FTerminee) return;
  // Keeps the transaction alive while the base lets it go.
  const IPtr<ITransactionNetBase> garde(this);
  GererOubliFinTransaction();
  try {
    (this->*AEtape)();
  } catch (...) {
    Terminer();
    throw;
  }
  Terminer();
}

void TTransactionBaseMemoire::CommitInterne() {
  if (FBaseXi != nullptr) FBaseXi->CommitTransactionTables(FTransactionBaseXi);
  for (TInfosTransactionSupplementaire* infos : FInfosSupplementaires) infos->Commit();
}

void TTransactionBaseMemoire::RollbackInterne() {
  if (FBaseXi != nullptr) FBaseXi->RollbackTransactionTables(FTransactionBaseXi);
  for (TInfosTransactionSupplementaire* infos : FInfosSupplementaires)
    infos->Rollback(static_cast<ITransactionBase*>(this), dynamic_cast<TObject*>(FBase.get()));
}

void TTransactionBaseMemoire::Terminer() {
  FTerminee = true;
  FBase->SetTransactionCourante(FTransactionEnglobante.get());
}

void TTransactionBaseMemoire::CreerSousTransaction(IPtr<ITransactionBase>& ATransaction) {
  IPtr<ITransactionNetBase> transaction;
  FBase->CreerTransaction(false, transaction);
  ATransaction = transaction;
}

void TTransactionBaseMemoire::AjouterInfosSupplementaires(TOpenArray<TInfosTransactionSupplementaire*> AInfos) {
  for (TInfosTransactionSupplementaire* infos : AInfos)
    if (infos != nullptr) FInfosSupplementaires.push_back(infos);
}

TInfosTransactionSupplementaire* TTransactionBaseMemoire::GetInfosSupplementaires(const Chaine& ANom) {
  for (TInfosTransactionSupplementaire* infos : FInfosSupplementaires)
    if (infos->Nom() == ANom) return infos;
  return nullptr;
}

IPtr<ITransactionBase> TTransactionBaseMemoire::GetTransactionEnglobante() { return FTransactionEnglobante; }

bool TTransactionBaseMemoire::EstLocale() { return FLocale; }

// ------------------------------------------------------------------ TNetTransaction

MK_DEFINIR_CLASSE(TNetTransaction, TTransactionBaseMemoire, nullptr)

TNetTransaction::TNetTransaction(INetBaseTrans* ABase, bool ALocale, TBaseXi* ABaseXi)
    : TTransactionBaseMemoire(ABase, ALocale, ABaseXi) {
  if (EstLocale()) Base()->ForcerServicesLocaux();
}

TNetTransaction::~TNetTransaction() { LibererCommandes(FCommandes); }

void TNetTransaction::AjouterCommandes(TOpenArray<TCommandeModification*> ACommandes) {
  for (TCommandeModification* commande : ACommandes)
    if (commande != nullptr) FCommandes.push_back(commande);
}

void TNetTransaction::CommitInterne() {
  TTransactionBaseMemoire::CommitInterne();
  if (FCommandes.empty()) return;
  std::vector<TCommandeModification*> commandes = std::move(FCommandes);
  FCommandes.clear();
  if (TransactionEnglobante()) {
    TransactionEnglobante()->AjouterCommandes(commandes);
    return;
  }
  Base()->CommitCommandes(commandes, true, false);
}

void TNetTransaction::RollbackInterne() {
  TTransactionBaseMemoire::RollbackInterne();
  LibererCommandes(FCommandes);
}

void TNetTransaction::Terminer() {
  TTransactionBaseMemoire::Terminer();
  if (EstLocale()) Base()->LibererServicesLocaux();
}

// -------------------------------------------------------------------- TNetBaseTrans

MK_DEFINIR_CLASSE(TNetBaseTrans, TNetBase, nullptr)

TNetBaseTrans::TNetBaseTrans(uint32_t ANumeroBase, TNetSessionDeTravailClass AClasseSession,
                             TNetFichierParametresClass AClasseFichierParametres,
                             TMulticastEventsManager* AEvenementsProgramme, IInterface* AInstanciateurBase,
                             TCustomFormatterClass AClasseFormatter, uint32_t AOperationsInitiales, TBaseXi* ABaseXi)
    : TNetBase(ANumeroBase, AClasseSession, AClasseFichierParametres, AEvenementsProgramme, AInstanciateurBase,
               AClasseFormatter, AOperationsInitiales, ABaseXi) {
  // The base constructor could not reach this class's SetBaseXi.
  GererBaseXi(GetBaseXi(), true);
}

TNetBaseTrans::~TNetBaseTrans() {
  // Tables must not stay inside transactions of a base that is gone; a
  // destructor cannot pass a failure on.
  AnnulerTransactionsOuvertes();
  GererBaseXi(GetBaseXi(), false);
}

bool TNetBaseTrans::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TNetBaseTrans, IGestionNetModifParametreBase, INetBaseTrans, IBaseTrans>(this, AIID,
                                                                                                     AObj) ||
         TNetBase::ChercherInterface(AIID, AObj);
}

void TNetBaseTrans::GererBaseXi(TBaseXi* ABaseXi, bool AGerer) {
  if (ABaseXi == nullptr || EstOperationEnCours(onb_BaseCopie)) return;
  if (AGerer)
    ABaseXi->SetGestionnaireTransactions(static_cast<INetBaseTrans*>(this));
  else if (ABaseXi->GestionnaireTransactions() == static_cast<IBaseTrans*>(static_cast<INetBaseTrans*>(this)))
    ABaseXi->SetGestionnaireTransactions(nullptr);
}

void TNetBaseTrans::CreerTransaction(bool ALocale, IPtr<ITransactionNetBase>& ATransaction) {
  auto* transaction = new TNetTransaction(this, ALocale, GetBaseXi());
  ATransaction = IPtr<ITransactionNetBase>(transaction);
  if (auto* parametres = dynamic_cast<TNetDonneeParametresBase*>(GetNetDonneeParNom(cNomNetDonneeParametresBase))) {
    TInfosTransactionSupplementaire* infos = new TInfosRollbackParametresBase(parametres->GetDictionnaire());
    transaction->AjouterInfosSupplementaires({infos});
  }
}

IPtr<ITransactionNetBase> TNetBaseTrans::GetTransactionCourante() { return FTransactionCourante; }

void TNetBaseTrans::SetTransactionCourante(ITransactionNetBase* ATransaction) {
  FTransactionCourante = ATransaction;
}

bool TNetBaseTrans::EstBaseSecondaire() {
  return TNetBase::EstBaseSecondaire() || (FTransactionCourante && FTransactionCourante->EstLocale());
}

void TNetBaseTrans::ForcerServicesLocaux() {
  ++FNbForcagesServicesLocaux;
  InstallerProxies();
}

void TNetBaseTrans::LibererServicesLocaux() {
  if (FNbForcagesServicesLocaux > 0) --FNbForcagesServicesLocaux;
  InstallerProxies();
}

bool TNetBaseTrans::ServicesLocauxForces() { return FNbForcagesServicesLocaux > 0; }

void TNetBaseTrans::DebuterTransaction(bool ASimulation, IPtr<ITransactionBase>& ATransaction) {
  IPtr<ITransactionNetBase> transaction;
  CreerTransaction(ASimulation, transaction);
  ATransaction = transaction;
}

bool TNetBaseTrans::EnSimulation() { return FTransactionCourante && FTransactionCourante->EstLocale(); }

void TNetBaseTrans::EnregistrerModification(const Chaine&, uint32_t, TOpenArray<IPtr<ICustomParametre>>, bool) {}

bool TNetBaseTrans::DoitEnregistrerModification() {
  if (EstBaseSecondaire()) return false;
  const IPtr<IModeCommit> mode = GetExtensionTypee<IModeCommit>();
  return !(mode && mode->GetModeCommit());
}

void TNetBaseTrans::CommitCommandes(std::vector<TCommandeModification*>& ACommandes, bool AReconnexion,
                                    bool ANotificationSeule) {
  // Whatever happens, the commands handed over are either queued or freed.
  struct Garde {
    std::vector<TCommandeModification*>& Commandes;
    ~Garde() { LibererCommandes(Commandes); }
  } garde{ACommandes};
  if (ACommandes.empty()) return;
  if (!GetModeClientServeur() && !ANotificationSeule) return;
  EcrireCommandes(ACommandes, AReconnexion, ANotificationSeule);
  if (ANotificationSeule) return;
  if (TNetNotifiantReseau* notifiant = GetNotifiantReseau()) notifiant->AjouterCommandesModif(ACommandes);
}

void TNetBaseTrans::EcrireCommandes(std::vector<TCommandeModification*>& ACommandes, bool AReconnexion,
                                    bool ANotificationSeule) {
  try {
    if (FFichierCommandes == nullptr)
      throw EExceptionEcritureFichier(NouvelleErreur(LoadResString(rsErreurEcritureArticleClientServeur)));
    IPtr<IResultat> erreur;
    FFichierCommandes->EcrireCommandes(ACommandes, erreur);
    // A command the file did not take is a failed write, not a success.
    if (erreur) throw EExceptionEcritureFichier(erreur);
  } catch (const EExceptionEcritureCommande&) {
    throw EExceptionArretServeurNecessaire(NouvelleErreur(LoadResString(rsEExceptionEcritureCommande)));
  } catch (EExceptionEcritureFichier& e) {
    const IPtr<IResultat> resultat = e.GetResultat();
    const Chaine texte =
        resultat ? resultat->GetMessage() : LoadResString(rsErreurEcritureArticleClientServeur);
    if (const IPtr<IJournauxEvenements> journaux = GetJournauxEvenements())
      journaux->AjouterEvenement(LoadResString(ConstJournalEvenements_RS_IdBase),
                                 LoadResString(I_JournalEvenements_RS_PrioriteErreur), texte,
                                 LoadResString(rsErreurEcritureArticleClientServeur), 0);
    if (!AReconnexion) throw;
    if (FFichierCommandes == nullptr)
      throw EExceptionArretServeurNecessaire(NouvelleErreur(LoadResString(rsTentativeReconnexionEchec)));
    try {
      FFichierCommandes->VerifierOuvert(true);
      EcrireCommandes(ACommandes, false, ANotificationSeule);
    } catch (const Exception&) {
      throw EExceptionArretServeurNecessaire(NouvelleErreur(LoadResString(rsTentativeReconnexionEchec)));
    }
  } catch (const EExceptionArretServeurNecessaire&) {
    throw;
  } catch (const Exception&) {
    throw EExceptionArretServeurNecessaire(NouvelleErreur(LoadResString(rsExceptionInattendueCommitCommandes)));
  }
}

void TNetBaseTrans::SetBaseXi(TBaseXi* ABaseXi) {
  GererBaseXi(GetBaseXi(), false);
  TNetBase::SetBaseXi(ABaseXi);
  GererBaseXi(ABaseXi, true);
}

void TNetBaseTrans::AvantLectureBase(IPtr<IResultat>& AErreur) {
  if (GetBaseXi() != nullptr && GetBaseXi()->Publisher() != nullptr) GetBaseXi()->Publisher()->ViderAbonnes();
  TNetBase::AvantLectureBase(AErreur);
}

void TNetBaseTrans::RetirerFichier(TNetFichier* AFichier) {
  if (AFichier == FFichierCommandes) FFichierCommandes = nullptr;
  TNetBase::RetirerFichier(AFichier);
}

bool TNetBaseTrans::EnTransaction() { return static_cast<bool>(FTransactionCourante); }

std::exception_ptr TNetBaseTrans::AnnulerTransactionsOuvertes() {
  std::exception_ptr echec;
  while (const IPtr<ITransactionNetBase> transaction = FTransactionCourante) {
    try {
      transaction->Annuler();
    } catch (...) {
      // The other transactions are still rolled back; the caller decides
      // what becomes of the first failure.
      if (!echec) echec = std::current_exception();
    }
    // A transaction that did not end must not stop the loop.
    if (FTransactionCourante == transaction)
      FTransactionCourante = Supports<ITransactionNetBase>(transaction->GetTransactionEnglobante());
  }
  return echec;
}

void TNetBaseTrans::TerminerTraitementReseau() {
  const std::exception_ptr echec = AnnulerTransactionsOuvertes();
  TNetBase::TerminerTraitementReseau();
  if (echec) std::rethrow_exception(echec);
}

// ---------------------------------------------------------------------- TNetXiTrans

MK_DEFINIR_CLASSE(TNetXiTrans, TNetXi, nullptr)

void TNetXiTrans::AppliquerModification(TCommandeModification* ACommande, IPtr<IResultat>& AErreur) {
  AErreur.reset();
  auto* commande = dynamic_cast<TCommandeModificationArticle*>(ACommande);
  if (commande == nullptr) return;
  try {
    AppliquerModificationArticle(commande->GetConteneur(), commande->GetGenre(), AErreur, commande->GetIdent());
  } catch (const Exception& e) {
    AErreur = NouvelleErreur(e.Message());
  }
}

void TNetXiTrans::AvantModificationArticle(uint8_t AGenre, uint32_t ANumero, void* AArticle) {
  if (FBaseXi != nullptr && FBaseXi->Publisher() != nullptr) {
    const TypeOperation operation = AGenre == GMA_Creation       ? cNotifAvantCreation
                                    : AGenre == GMA_Modification ? cNotifAvantModification
                                                                 : cNotifAvantSuppression;
    FBaseXi->Publisher()->Notifier(FXi, operation, AArticle, static_cast<int32_t>(ANumero));
  }
  TNetXi::AvantModificationArticle(AGenre, ANumero, AArticle);
}

void TNetXiTrans::ApresModificationArticle(uint8_t AGenre, uint32_t ANumero) {
  if (FBaseXi == nullptr || FBaseXi->Publisher() == nullptr) return;
  switch (AGenre) {
    case GMA_Creation:
      FBaseXi->Publisher()->Notifier(FXi, cNotifApresCreation, nullptr, static_cast<int32_t>(ANumero));
      break;
    case GMA_Modification:
      FBaseXi->Publisher()->Notifier(FXi, cNotifApresModification, nullptr, static_cast<int32_t>(ANumero));
      break;
    default:
      FBaseXi->Publisher()->Notifier(FXi, cNotifApresSuppression, nullptr);
      break;
  }
}

void TNetXiTrans::EnregistrerModification(uint8_t, uint32_t) {}
