#include "web/Fiche_VerificationMDP.h"

#include "platform/Chaines.h"
#include "platform/Crypto.h"

TDlgVerificationMDP::TDlgVerificationMDP(const Chaine& ACaption) : FCaption(ACaption) {}

TDlgVerificationMDP::~TDlgVerificationMDP() {
  if (OnLiberation) OnLiberation();
}

void TDlgVerificationMDP::Signaler() {
  if (OnChangement) OnChangement();
}

void TDlgVerificationMDP::Masquer() {
  FVisible = false;
  Signaler();
}

void TDlgVerificationMDP::DefinirSaisie(bool AAutorisee) {
  FBtnOKEnabled = AAutorisee;
  FBtnCancelEnabled = AAutorisee;
  FEditMotDePasseEnabled = AAutorisee;
  FEnabled = AAutorisee;
  Signaler();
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
  // The upper-cased copy is wiped once handed on.
  const TTexteSecret motDePasse(UpperCase(AMotDePasse));
  if (FGestion != nullptr) FGestion->ValiderSaisie(FCompte, motDePasse.Texte);
}

void TDlgVerificationMDP::Annuler() {
  if (FGestion != nullptr) FGestion->AnnulerSaisie();
}
