#include "web/Fiche_VerificationMDP.h"

#include "platform/Chaines.h"

TDlgVerificationMDP::TDlgVerificationMDP(const Chaine& ACaption) : FCaption(ACaption) {}

void TDlgVerificationMDP::DefinirSaisie(bool AAutorisee) {
  FBtnOKEnabled = AAutorisee;
  FBtnCancelEnabled = AAutorisee;
  FEditMotDePasseEnabled = AAutorisee;
  FEnabled = AAutorisee;
}

void TDlgVerificationMDP::Afficher() {
  if (FGestion != nullptr) {
    Chaine caption;
    FGestion->IdentiteParDefaut(caption, FCompte, FCompteModifiable);
    if (!caption.empty()) FCaption = caption;
  }
  FVisible = true;
  AutoriserSaisie();
}

void TDlgVerificationMDP::Valider(const Chaine& AMotDePasse) {
  InterdireSaisie();
  if (FGestion != nullptr) FGestion->ValiderSaisie(FCompte, UpperCase(AMotDePasse));
}

void TDlgVerificationMDP::Annuler() {
  if (FGestion != nullptr) FGestion->AnnulerSaisie();
}
