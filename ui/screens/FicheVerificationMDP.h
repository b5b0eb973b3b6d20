#pragma once
// TFicheVerificationMDP: the window of the "Connexion" dialog
// (TDlgVerificationMDP, web/Fiche_VerificationMDP.h), modeless, client
// 216 x 137 (at least 100 x 100), centred, with the band's close button
// only. The dialog's state decides, the window shows it: shown or hidden,
// its caption, the account (editable or not), and whether OK, Cancel, the
// password field and the window take input; each change of the state
// reaches the window at once. Each showing with input allowed empties the
// password field and gives it the focus; Enter there goes to OK. OK hands
// the password to the state (which forbids input and validates), Cancel,
// Escape and the close button give the entry up; the password is read
// once, its field emptied and the copy wiped.
//
// Made by the windowed start for the HTTP side's dialog; freed with the
// application's windows, or left alone by a state that is freed first.
// Main thread only.
#include <cstdint>

#include "ui/kit/FormArrondie.h"

class TDlgVerificationMDP;
class TLibelleEcran;
class TMKbsSkinButton;
class TMKbsSkinEdit;
class TMKbsSkinPasswordEdit;
class TMKSkinPanel;

class TFicheVerificationMDP : public TMKSkinFormArrondie {
  MK_CLASSE(TFicheVerificationMDP);

 public:
  explicit TFicheVerificationMDP(TComponent* AOwner);
  ~TFicheVerificationMDP() override;
  static TComponent* Creer(TComponent* AOwner) { return new TFicheVerificationMDP(AOwner); }
  // The window of AEtat, owned by the application's windows, through the
  // skin manager (skin 1) when one is registered; nil while the windows
  // are not open.
  static TFicheVerificationMDP* CreerPour(TDlgVerificationMDP& AEtat);

  // The state shown (nil: none; the window hides).
  TDlgVerificationMDP* Etat() const { return FEtat; }
  void SetEtat(TDlgVerificationMDP* AEtat);

  void BtnOKClick();
  void BtnCancelClick();

  TLibelleEcran* LUserName() const { return FLUserName; }
  TMKbsSkinEdit* PUserName() const { return FPUserName; }
  TLibelleEcran* Label1() const { return FLabel1; }
  TMKbsSkinPasswordEdit* EditMotDePasse() const { return FEditMotDePasse; }
  TMKSkinPanel* PanelBouton() const { return FPanelBouton; }
  TMKbsSkinButton* BtnOK() const { return FBtnOK; }
  TMKbsSkinButton* BtnCancel() const { return FBtnCancel; }

 protected:
  void DoShow() override;
  void DoClose() override;

 private:
  // The window brought to the state's.
  void Actualiser();
  void Detacher();

  TDlgVerificationMDP* FEtat = nullptr;
  TLibelleEcran* FLUserName = nullptr;
  TMKbsSkinEdit* FPUserName = nullptr;
  TLibelleEcran* FLabel1 = nullptr;
  TMKbsSkinPasswordEdit* FEditMotDePasse = nullptr;
  TMKSkinPanel* FPanelBouton = nullptr;
  TMKbsSkinButton* FBtnOK = nullptr;
  TMKbsSkinButton* FBtnCancel = nullptr;
};
