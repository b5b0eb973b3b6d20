#include "web/Fiche_VerificationMDP.h"

#include "foundation/MotDePasseCrypte.h"
#include "platform/Chaines.h"
#include "platform/Crypto.h"
#include "platform/Format.h"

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
  FRefus.clear();
  FVisible = true;
  AutoriserSaisie();
}

void TDlgVerificationMDP::Valider(const Chaine& AMotDePasse) {
  FRefus.clear();
  InterdireSaisie();
  // The upper-cased copy is wiped once handed on.
  const TTexteSecret motDePasse(UpperCase(AMotDePasse));
  // The main server and the service keep the password in the stored field:
  // one it would cut is refused here rather than sent cut.
  TypeMotDePasseCrypte essai;
  const bool garde = essai.EssayerSetMotDePasse(motDePasse.Texte);
  EffacerMemoireCrypto(essai.FValeurCryptee, sizeof essai.FValeurCryptee);
  if (!garde) {
    FRefus = Format(LoadResString(rsMotDePasseTropLong), {TypeMotDePasseCrypte::cLongueurMax});
    AutoriserSaisie();
    if (OnRefus) OnRefus(FRefus);
    return;
  }
  if (FGestion != nullptr) FGestion->ValiderSaisie(FCompte, motDePasse.Texte);
}

void TDlgVerificationMDP::Annuler() {
  if (FGestion != nullptr) FGestion->AnnulerSaisie();
}
