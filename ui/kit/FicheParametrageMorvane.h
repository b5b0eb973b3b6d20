#pragma once
// TMKFicheParametrageMorvane: the options editor. It lists the options of
// one or more options wrappers in a grid of four columns (identifier,
// description, type, value; a row in bold when its option is not at its
// default), lets a value be changed (a double click or Enter: a Boolean
// toggled, the other kinds through the value dialog), restores defaults,
// saves the option file or deletes it, and chooses among the wrappers with
// a combo box (hidden for a single wrapper). The columns' widths are
// shared by every editor of the program (ParametrageOptions.h); the
// window opens again where it was last closed (the registry's
// "Windows\TMKFicheParametrageMorvane").
//
// Direct mode (AfficherOptions): not modal, every change copied into the
// option record at once; the screen owns its wrappers and frees itself
// once closed. Modal mode (EditerOptionsTest): the caller owns the wrapper
// and decides from the modal result (1 "Ok", 2 "Annuler") whether to
// validate it. Main thread only.
#include <cstdint>
#include <vector>

#include "shell/OptionsWrapper.h"
#include "ui/kit/FormArrondie.h"

class TMKbsSkinButton;
class TMKbsSkinComboBox;
class TMKbsSkinData;
class TMKSkinListe;
class TMKSkinPanel;
class TMKSkinPopupMenu;
class TMenuItem;
class TOptionsWrapperTest;
class TTableElargissementsColonnes;

class TMKFicheParametrageMorvane : public TMKSkinFormArrondie, public IOptionSaisiesDiverses {
  MK_CLASSE(TMKFicheParametrageMorvane);

 public:
  // The screen, its skin given (nil: the kit's default colours).
  TMKFicheParametrageMorvane(TComponent* AOwner, TMKbsSkinData* ASkinData);
  // Each wrapper's input service taken back; in direct mode the wrappers
  // freed.
  ~TMKFicheParametrageMorvane() override;

  // The direct-mode editor over the wrappers (taken over), captioned
  // ACaption, "Exemple" shown with AAfficherExemple; shown, not modal.
  // Answers the screen, which frees itself once closed.
  static TMKFicheParametrageMorvane* AfficherOptions(const std::vector<TOptionsWrapper*>& AWrappers,
                                                     const Chaine& ACaption, bool AAfficherExemple,
                                                     TMKbsSkinData* ASkinData);
  // The modal editor over one wrapper (not taken over), its option file
  // read first; answers the modal result. The screen is freed afterwards.
  static int32_t EditerOptionsTest(TOptionsWrapperTest& AWrapper, const Chaine& ACaption, TMKbsSkinData* ASkinData,
                                   bool AAfficherExemple);

  // The wrapper joins the list (not owned unless in direct mode); its
  // input service becomes this screen.
  void AjouterWrapper(TOptionsWrapper* AWrapper);
  const std::vector<TOptionsWrapper*>& Wrappers() const { return FWrappers; }
  // The wrapper chosen in the combo box, nil when none.
  TOptionsWrapper* WrapperCourant() const;
  bool ModeDirect() const { return FModeDirect; }

  // IOptionSaisiesDiverses: the kit's value dialog in the screen's skin.
  bool SaisirValeur(TypeValeurProp& AValeur, const Chaine& ACaption, const TypeListeString& ANoms,
                    void* AParent) override;
  HRESULT QueryInterface(const TGUID& AIID, void** AObj) override;
  // The screen's life is its owner's, not its references'.
  int32_t _AddRef() override { return 1; }
  int32_t _Release() noexcept override { return 1; }

  // The handlers, as the controls call them.
  void ComboOptionsChange();
  void ElargirColonnes();
  // The identifiers, types and values of AWrapper's options as wide as
  // their widest text; the descriptions too, the window growing for them
  // within the screen.
  void AjusterColonnes(const TOptionsWrapper& AWrapper);
  void EditerLigne(int32_t ALigne);
  void BtnValeursParDefautClick();
  void CmdValeurParDefautClick();
  void BtnSaveClick();
  void SupprimerSauvegardeClick();
  void BtnFermerClick();
  void BtnAnnulerClick();
  void BtnDemoClick();

  TMKSkinPanel* PanelChoix() const { return FPanelChoix; }
  TMKbsSkinComboBox* ComboOptions() const { return FComboOptions; }
  TMKSkinPanel* PanelListe() const { return FPanelListe; }
  TMKSkinListe* ListeParam() const { return FListeParam; }
  TMKSkinPanel* PanelValeursParDefaut() const { return FPanelValeursParDefaut; }
  TMKbsSkinButton* BtnValeursParDefaut() const { return FBtnValeursParDefaut; }
  TMKbsSkinButton* BtnSave() const { return FBtnSave; }
  TMKbsSkinButton* MKbsSkinButton1() const { return FMKbsSkinButton1; }
  TMKSkinPanel* PanelBouton() const { return FPanelBouton; }
  TMKbsSkinButton* BtnFermer() const { return FBtnFermer; }
  TMKbsSkinButton* BtnAnnuler() const { return FBtnAnnuler; }
  TMKbsSkinButton* BtnDemo() const { return FBtnDemo; }
  TMKSkinPopupMenu* PopUpListe() const { return FPopUpListe; }
  TMenuItem* CmdValeurParDefaut() const { return FCmdValeurParDefaut; }

  // For the tests: a step run on each screen once shown (nil: none).
  static inline void (*ApresAffichage)(TMKFicheParametrageMorvane* AEcran) = nullptr;

 protected:
  void DoShow() override;
  void DoClose() override;
  void Resize() override;

 private:
  void Construire();
  void Redessiner();

  std::vector<TOptionsWrapper*> FWrappers;
  bool FModeDirect = false;
  int32_t FSelection = -1;
  TTableElargissementsColonnes* FElargissements = nullptr;

  TMKSkinPanel* FPanelChoix = nullptr;
  TMKbsSkinComboBox* FComboOptions = nullptr;
  TMKSkinPanel* FPanelListe = nullptr;
  TMKSkinListe* FListeParam = nullptr;
  TMKSkinPanel* FPanelValeursParDefaut = nullptr;
  TMKbsSkinButton* FBtnValeursParDefaut = nullptr;
  TMKbsSkinButton* FBtnSave = nullptr;
  TMKbsSkinButton* FMKbsSkinButton1 = nullptr;
  TMKSkinPanel* FPanelBouton = nullptr;
  TMKbsSkinButton* FBtnFermer = nullptr;
  TMKbsSkinButton* FBtnAnnuler = nullptr;
  TMKbsSkinButton* FBtnDemo = nullptr;
  TMKSkinPopupMenu* FPopUpListe = nullptr;
  TMenuItem* FCmdValeurParDefaut = nullptr;
};
