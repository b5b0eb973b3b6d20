#include "ui/screens/FicheVerificationMDP.h"

#include <QtWidgets/QWidget>

#include "platform/Chaines.h"
#include "platform/Crypto.h"
#include "ui/kit/Fenetrage.h"
#include "ui/kit/I_GestionSkin.h"
#include "ui/kit/SkinButton.h"
#include "ui/kit/SkinEdits.h"
#include "ui/kit/SkinPanel.h"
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
  Name = u"DlgVerificationMDP";
  SetCaption(LoadResString(rsEcrConnexion));
  Position = TPosition::poScreenCenter;
  SetFermer(true);
  SetAide(false);
  SetMaximiser(false);
  SetConfiguration(false);
  TFont police = Font();
  police.Name = u"Arial";
  SetFont(police);
  SetClientWidth(cLargeurClientVerification);
  SetClientHeight(cHauteurClientVerification);
  Widget()->setMinimumSize(cTailleMinimaleVerification, cTailleMinimaleVerification);
  const int32_t largeurChamp = cLargeurClientVerification - 2 * cMargeVerification;
  TFont gras = police;
  gras.Style.Inclure(fsBold);

  FLUserName = new TLibelleEcran(this);
  FLUserName->Name = u"LUserName";
  FLUserName->SetCaption(LoadResString(rsEcrIdentifiant));
  FLUserName->SetParent(this);
  FLUserName->SetFont(gras);
  FLUserName->SetBounds(cMargeVerification, 6, largeurChamp, 16);
  FPUserName = new TMKbsSkinEdit(this);
  FPUserName->Name = u"PUserName";
  FPUserName->SetParent(this);
  FPUserName->SetFont(gras);
  FPUserName->SetBounds(cMargeVerification, 23, largeurChamp, 21);
  // Typed in capitals, as accounts are.
  FPUserName->OnChange = [this] {
    const Chaine texte = FPUserName->Text();
    const Chaine majuscules = AnsiUpperCase(texte);
    if (majuscules != texte) FPUserName->SetText(majuscules);
  };

  FLabel1 = new TLibelleEcran(this);
  FLabel1->Name = u"Label1";
  FLabel1->SetCaption(LoadResString(rsEcrMotDePasseDeuxPoints));
  FLabel1->SetParent(this);
  FLabel1->SetFont(gras);
  FLabel1->SetBounds(cMargeVerification, 50, largeurChamp, 16);
  FEditMotDePasse = new TMKbsSkinPasswordEdit(this);
  FEditMotDePasse->Name = u"EditMotDePasse";
  FEditMotDePasse->SetParent(this);
  FEditMotDePasse->SetBounds(cMargeVerification, 67, largeurChamp, 21);
  FEditMotDePasse->OnKeyDown = [this](int32_t& ATouche, TShiftState) {
    if (ATouche != kToucheEntree && ATouche != kToucheEntreePave) return;
    ATouche = 0;
    if (FBtnOK->CanFocus()) FBtnOK->SetFocus();
  };
  FEditMotDePasse->OnKeyPress = [](char16_t& ACaractere) {
    if (ACaractere == u'\r' || ACaractere == u'\n') ACaractere = 0;
  };

  FPanelBouton = new TMKSkinPanel(this);
  FPanelBouton->Name = u"PanelBouton";
  FPanelBouton->SetShowCaption(false);
  FPanelBouton->SetParent(this);
  FPanelBouton->SetAlign(TAlign::alBottom);
  FPanelBouton->SetHeight(cHauteurPanelBouton);
  FBtnCancel = new TMKbsSkinButton(this);
  FBtnCancel->Name = u"BtnCancel";
  FBtnCancel->SetCaption(LoadResString(rsEcrAnnuler));
  FBtnCancel->SetParent(FPanelBouton);
  FBtnOK = new TMKbsSkinButton(this);
  FBtnOK->Name = u"BtnOK";
  FBtnOK->SetCaption(LoadResString(rsEcrOK));
  FBtnOK->SetParent(FPanelBouton);
  // Right-aligned in the button group: OK, then Cancel at the edge.
  FBtnCancel->GroupeAlignement = 0;
  FBtnCancel->GroupeAlignementIndex = 1;
  FBtnOK->GroupeAlignement = 0;
  FBtnOK->GroupeAlignementIndex = 0;
  const int32_t haut = (cHauteurPanelBouton - FBtnOK->Height()) / 2;
  FBtnCancel->SetBounds(cLargeurClientVerification - cMargeVerification - FBtnCancel->Width(), haut,
                        FBtnCancel->Width(), FBtnCancel->Height());
  FBtnOK->SetBounds(FBtnCancel->Left() - 6 - FBtnOK->Width(), haut, FBtnOK->Width(), FBtnOK->Height());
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
