#include "verification/FabriqueVerificateurBaseVlm.h"

#include "base/BaseXiVlm.h"
#include "foundation/DictionnaireExtensions.h"
#include "verification/ReferencesTrv.h"
#include "verification/VerificateurBase.h"
#include "verification/VerificationsApresChargementTrv.h"
#include "verification/VerificationsTrv_AnnulationsLiens.h"
#include "verification/VerificationsTrv_Authentifiants.h"
#include "verification/VerificationsTrv_Calendriers.h"
#include "verification/VerificationsTrv_ClassesGroupes.h"
#include "verification/VerificationsTrv_CopiesUtilisateurs.h"
#include "verification/VerificationsTrv_Cours.h"
#include "verification/VerificationsTrv_DevoirsNotes.h"
#include "verification/VerificationsTrv_Disponibilites.h"
#include "verification/VerificationsTrv_MatieresEtablissements.h"
#include "verification/VerificationsTrv_MatieresMEF.h"
#include "verification/VerificationsTrv_MiroirsGEP.h"
#include "verification/VerificationsTrv_PartiesDeClasse.h"
#include "verification/VerificationsTrv_Personnes.h"
#include "verification/VerificationsTrv_Previsionnel.h"
#include "verification/VerificationsTrv_PublicsEntetesMessages.h"
#include "verification/VerificationsTrv_Services.h"
#include "verification/VerificationsTrv_StagesVieScolaire.h"
#include "verification/VerificationsTrv_StructuresPrevisionnel.h"

MK_DEFINIR_CLASSE(TFabriqueVerificateurBaseVlm, TObjetInterfacable, nullptr)

TFabriqueVerificateurBaseVlm::TFabriqueVerificateurBaseVlm(std::unique_ptr<TDeclarationsVerification> ADeclarations)
    : TObjetInterfacable(true), FDeclarations(std::move(ADeclarations)) {}

bool TFabriqueVerificateurBaseVlm::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TFabriqueVerificateurBaseVlm, IFabriqueVerificateurBaseVlm>(this, AIID, AObj) ||
         TObjetInterfacable::ChercherInterface(AIID, AObj);
}

TObjetInterfacable* TFabriqueVerificateurBaseVlm::CreerVerificateur(TBaseXi* ABaseXi,
                                                                    TypeOptionsVerification AOptions) {
  return TVerificateurBase::Creer<TVerificateurBaseVlm>(ABaseXi, AOptions, FDeclarations.get());
}

void TFabriqueVerificateurBaseVlm::Enregistrer(const Chaine& ATexte) {
  // What the school layer's declarations name is registered first.
  EnregistrerReferencesTrv();
  std::unique_ptr<TDeclarationsVerification> declarations =
      TDeclarationsVerification::Lire(ATexte.empty() ? TexteDeclarationsVerificateursBase() : ATexte);
  // The names are checked against a product base of the program's own
  // build: its tables and their records are those every loaded base has.
  const std::unique_ptr<TBaseXiVlm> modele(TBaseXi::Creer<TBaseXiVlm>(0));
  // The school layer's checks of letterheads and messages sent, which the
  // declarations add to the common layer's verifiers.
  EnregistrerVerificationsPublicsEntetesMessages();
  EnregistrerVerificationsStagesVieScolaire();
  EnregistrerVerificationsClassesGroupes();
  EnregistrerVerificationsCopiesUtilisateurs();
  EnregistrerVerificationsMatieresEtablissements();
  EnregistrerVerificationsCours();
  EnregistrerVerificationsAuthentifiants();
  EnregistrerVerificationsMiroirsGEP();
  EnregistrerVerificationsAnnulationsLiens();
  EnregistrerVerificationsCalendriers();
  EnregistrerVerificationsPartiesDeClasse();
  EnregistrerVerificationsPersonnes();
  EnregistrerVerificationsRessourcesConseilsSalles();
  EnregistrerVerificationsDevoirsNotes();
  EnregistrerVerificationsMatieresMEF();
  EnregistrerVerificationsServices();
  EnregistrerVerificationsStructuresPrevisionnel();
  EnregistrerVerificationsPrevisionnel();
  declarations->Valider(modele.get());
  TSingletonDictionnaireExtensions::AjouterExtension(IFabriqueVerificateurBaseVlm::IID,
                                                     IPtr<IInterface>(static_cast<IFabriqueVerificateurBaseVlm*>(
                                                         new TFabriqueVerificateurBaseVlm(std::move(declarations)))));
  // The audience corrections a school base's loading asks for.
  TVerificationsApresChargementTrv::Enregistrer();
  // The repair the violation checks hand their table to.
  EnregistrerCorrecteurViolations();
}

void TFabriqueVerificateurBaseVlm::Retirer() {
  TSingletonDictionnaireExtensions::SupprimerExtension(IFabriqueVerificateurBaseVlm::IID);
  TVerificationsApresChargementTrv::Retirer();
  RetirerCorrecteurViolations();
}
