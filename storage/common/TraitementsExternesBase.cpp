#include "storage/common/TraitementsExternesBase.h"

#include "foundation/DictionnaireExtensions.h"
#include "platform/Ressources.h"
#include "shell/I_JournalEvenements.h"
#include "shell/RessourcesShell.h"

namespace TraitementsExternesBase {

void PreparerInfirmerie(TBaseXi* ABaseXi) {
  if (const IPtr<ITraitementsDomaineBase> domaine = GetExtensionTypee<ITraitementsDomaineBase>())
    domaine->PreparerInfirmerie(ABaseXi);
}

void ReinitialiserInfirmerie() {
  if (const IPtr<ITraitementsDomaineBase> domaine = GetExtensionTypee<ITraitementsDomaineBase>())
    domaine->ReinitialiserInfirmerie();
}

void ViderGrilleAbsences(bool AConserver) {
  if (const IPtr<ITraitementsDomaineBase> domaine = GetExtensionTypee<ITraitementsDomaineBase>())
    domaine->ViderGrilleAbsences(AConserver);
}

void SetProfesseurCourant(uint32_t ANumeroProfesseur) {
  if (const IPtr<ITraitementsDomaineBase> domaine = GetExtensionTypee<ITraitementsDomaineBase>())
    domaine->SetProfesseurCourant(ANumeroProfesseur);
}

void SurInitialisationBaseXi(TBaseXi* ABaseXi) {
  if (const IPtr<IInitialisationBaseDomaine> domaine = GetExtensionTypee<IInitialisationBaseDomaine>())
    domaine->SurInitialisationBaseXi(ABaseXi);
}

void ReinitialiserOptionsAffichage() {
  if (const IPtr<IInitialisationBaseDomaine> domaine = GetExtensionTypee<IInitialisationBaseDomaine>())
    domaine->ReinitialiserOptionsAffichage();
}

void TraitementApresChargementResponsables(TBaseXi* ABaseXi) {
  if (const IPtr<ITraitementsDomaineBase> domaine = GetExtensionTypee<ITraitementsDomaineBase>())
    domaine->TraitementApresChargementResponsables(ABaseXi);
}

void ControlerFichiersExternes(TBaseXi* ABaseXi, IProgression* AProgression) {
  if (const IPtr<IControleFichiersExternesBase> controle = GetExtensionTypee<IControleFichiersExternesBase>())
    controle->ControlerFichiersExternes(ABaseXi, AProgression);
}

bool DupliquerLAuthentifiant(uint32_t ANumeroAuthentifiant, TBaseXiTrv* ABaseXiTrv) {
  const IPtr<IVerificationsApresChargement> verifications = GetExtensionTypee<IVerificationsApresChargement>();
  if (!verifications) return false;
  verifications->DupliquerLAuthentifiant(ANumeroAuthentifiant, ABaseXiTrv);
  return true;
}

void TraitementApresChargementPublics(const TypeVersion& AVersionLue, TNetBase* ANetBase) {
  const IPtr<IVerificationsApresChargement> verifications = GetExtensionTypee<IVerificationsApresChargement>();
  if (!verifications) return;
  IPtr<IErreur> comptes;
  verifications->TraitementApresChargementActualitesPublic(AVersionLue, ANetBase, comptes);
  verifications->TraitementApresChargementEvenementsPublic(AVersionLue, ANetBase, comptes);
}

void AfficherMessage(const Chaine& ATitre, const Chaine& ATexte) {
  if (const IPtr<IInterfaceUtilisateurBase> interface = GetExtensionTypee<IInterfaceUtilisateurBase>()) {
    interface->AfficherMessage(ATitre, ATexte);
    return;
  }
  if (const IPtr<IJournauxEvenements> journaux = GetJournauxEvenements())
    journaux->AjouterEvenement(u"Base", LoadResString(I_JournalEvenements_RS_PrioriteInfo), ATitre, ATexte, 1);
}

bool ChoisirFichierEnregistrement(const TypeDialogueEnregistrement& ADialogue, Chaine& ANom) {
  if (const IPtr<IInterfaceUtilisateurBase> interface = GetExtensionTypee<IInterfaceUtilisateurBase>())
    return interface->ChoisirFichierEnregistrement(ADialogue, ANom);
  return false;
}

TypeReponseQuestion Demander(const Chaine& AQuestion) {
  if (const IPtr<IInterfaceUtilisateurBase> interface = GetExtensionTypee<IInterfaceUtilisateurBase>())
    return interface->Demander(AQuestion);
  return TypeReponseQuestion::Non;
}

}  // namespace TraitementsExternesBase
