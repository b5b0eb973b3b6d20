#include "ui/screens/FicheVerificationMDP.h"

#include <QtWidgets/QWidget>

#include "link/MessagesAvecDelai.h"
#include "platform/Chaines.h"
#include "platform/Crypto.h"
#include "ui/kit/Fenetrage.h"
#include "ui/kit/I_GestionSkin.h"
#include "ui/kit/SkinButton.h"
#include "ui/kit/SkinEdits.h"
#include "ui/kit/SkinPanel.h"
#include "ui/screens/FicheIdentification.h"
#include "ui/screens/LibelleEcran.h"
#include "ui/screens/RessourcesEcrans.h"
#include "web/Fiche_VerificationMDP.h"

MK_DEFINIR_CLASSE(TFicheVerificationMDP, TMKSkinFormArrondie, nullptr)

namespace {

constexpr int32_t cLargeurClientVerification = 216;
constexpr int32_t cHauteurClientVerification = 137;
constexpr int32_t cTailleMinimaleVerification = 100;
constexpr int32_t cMargeVerification = 8;
constexpr int32_t cHauteurPanelBouton = 37;

}  // namespace

TFicheVerificationMDP::TFicheVerificationMDP(TComponent* AOwner) : TMKSkinFormArrondie(AOwner) {
  namespace F = FicheIdentification;
  const int32_t largeurChamp = F::Preparer(*this, u"DlgVerificationMDP", cLargeurClientVerification,
                                           cHauteurClientVerification, cMargeVerification);
  Widget()->setMinimumSize(cTailleMinimaleVerification, cTailleMinimaleVerification);
  TFont gras = Font();
  gras.Style.Inclure(fsBold);

  FLUserName =
      F::Libelle(*this, u"LUserName", LoadResString(rsEcrIdentifiant), cMargeVerification, 6, largeurChamp, &gras);
  FPUserName = new TMKbsSkinEdit(this);
  F::PlacerChamp(*FPUserName, *this, u"PUserName", cMargeVerification, 23, largeurChamp, &gras);
  // Typed in capitals, as accounts are.
  FPUserName->OnChange = [this] {
    const Chaine texte = FPUserName->Text();
    const Chaine majuscules = AnsiUpperCase(texte);
    if (majuscules != texte) FPUserName->SetText(majuscules);
  };

  FLabel1 = F::Libelle(*this, u"Label1", LoadResString(rsEcrMotDePasseDeuxPoints), cMargeVerification, 50, largeurChamp,
                       &gras);
  FEditMotDePasse = new TMKbsSkinPasswordEdit(this);
  F::PlacerChamp(*FEditMotDePasse, *this, u"EditMotDePasse", cMargeVerification, 67, largeurChamp, nullptr);

  FPanelBouton = new TMKSkinPanel(this);
  FPanelBouton->Name = u"PanelBouton";
  FPanelBouton->SetShowCaption(false);
  FPanelBouton->SetParent(this);
  FPanelBouton->SetAlign(TAlign::alBottom);
  FPanelBouton->SetHeight(cHauteurPanelBouton);
  FBtnCancel = F::Bouton(*this, *FPanelBouton, u"BtnCancel", LoadResString(rsEcrAnnuler));
  FBtnOK = F::Bouton(*this, *FPanelBouton, u"BtnOK", LoadResString(rsEcrOK));
  // Right-aligned in the button group: OK, then Cancel at the edge.
  FBtnCancel->GroupeAlignement = 0;
  FBtnCancel->GroupeAlignementIndex = 1;
  FBtnOK->GroupeAlignement = 0;
  FBtnOK->GroupeAlignementIndex = 0;
  F::PlacerBoutons(*FBtnOK, *FBtnCancel, cLargeurClientVerification - cMargeVerification,
                   (cHauteurPanelBouton - FBtnOK->Height()) / 2);
  F::EntreeVers(*FEditMotDePasse, *FBtnOK);
  FBtnOK->OnClick = [this] { BtnOKClick(); };
  FBtnCancel->OnClick = [this] { BtnCancelClick(); };
}

TFicheVerificationMDP::~TFicheVerificationMDP() { Detacher(); }

TFicheVerificationMDP* TFicheVerificationMDP::CreerPour(TDlgVerificationMDP& AEtat) {
  if (!Fenetrage::Ouvert()) return nullptr;
  TFicheVerificationMDP* fiche = nullptr;
  if (const IPtr<IGestionSkin> skins = I_GestionSkin::GestionSkin()) {
    TCustomForm* creee = nullptr;
    skins->CreerFicheApplication(&TFicheVerificationMDP::Creer, creee);
    fiche = static_cast<TFicheVerificationMDP*>(creee);
  } else {
    fiche = new TFicheVerificationMDP(&Fenetrage::FichesApplication());
  }
  fiche->SetEtat(&AEtat);
  return fiche;
}

void TFicheVerificationMDP::Detacher() {
  if (FEtat == nullptr) return;
  FEtat->OnChangement = nullptr;
  FEtat->OnLiberation = nullptr;
  FEtat->OnRefus = nullptr;
  FEtat = nullptr;
}

void TFicheVerificationMDP::SetEtat(TDlgVerificationMDP* AEtat) {
  Detacher();
  FEtat = AEtat;
  if (FEtat != nullptr) {
    FEtat->OnChangement = [this] { Actualiser(); };
    FEtat->OnLiberation = [this] {
      Detacher();
      Actualiser();
    };
    FEtat->OnRefus = [](const Chaine& ARefus) {
      MKMessagesAvecDelai::AfficherMessageNCheckBox(true, ARefus, Chaine(), GBM_Alerte, BM_Fermer);
    };
  }
  Actualiser();
}

void TFicheVerificationMDP::Actualiser() {
  if (FEtat == nullptr) {
    FEditMotDePasse->SetText(Chaine());
    if (Visible()) Hide();
    return;
  }
  SetCaption(FEtat->Caption());
  FPUserName->SetText(FEtat->Compte());
  FPUserName->SetEnabled(FEtat->CompteModifiable());
  FBtnOK->SetEnabled(FEtat->BtnOKEnabled());
  FBtnCancel->SetEnabled(FEtat->BtnCancelEnabled());
  FEditMotDePasse->SetEnabled(FEtat->EditMotDePasseEnabled());
  SetEnabled(FEtat->Enabled());
  const bool saisie = FEtat->Visible() && FEtat->Enabled() && FEtat->EditMotDePasseEnabled();
  // Each showing with input allowed starts from an empty password.
  if (saisie || !FEtat->Visible()) FEditMotDePasse->SetText(Chaine());
  if (FEtat->Visible() && !Visible())
    Show();
  else if (!FEtat->Visible() && Visible())
    Hide();
  if (saisie && FEditMotDePasse->CanFocus()) FEditMotDePasse->SetFocus();
}

void TFicheVerificationMDP::DoShow() {
  FLabel1->SetCaption(LoadResString(rsEcrMotDePasse) + u" :");
  FBtnOK->SetCaption(LoadResString(rsEcrValider));
  FBtnCancel->SetCaption(LoadResString(rsEcrAnnuler));
  FLUserName->SetCaption(LoadResString(rsEcrIdentifiantConnexion) + u" :");
  if (FEditMotDePasse->CanFocus()) FEditMotDePasse->SetFocus();
  TMKSkinFormArrondie::DoShow();
}

void TFicheVerificationMDP::BtnOKClick() {
  if (FEtat == nullptr) return;
  if (FEtat->CompteModifiable()) FEtat->SetCompte(AnsiUpperCase(FPUserName->Text()));
  // Read once: the field emptied and the copy wiped before anything else.
  const TTexteSecret motDePasse(FEditMotDePasse->Text());
  FEditMotDePasse->SetText(Chaine());
  FEtat->Valider(motDePasse.Texte);
}

void TFicheVerificationMDP::BtnCancelClick() {
  FEditMotDePasse->SetText(Chaine());
  if (FEtat != nullptr) FEtat->Annuler();
}

void TFicheVerificationMDP::DoClose() {
  // Escape, the close button, the window system: the entry is given up,
  // unless input is forbidden (a login under way goes on).
  if (FEtat != nullptr && FEtat->Visible() && FEtat->Enabled()) BtnCancelClick();
  TMKSkinFormArrondie::DoClose();
}
