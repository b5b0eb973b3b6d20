#pragma once
// The program's own file dialogs over the platform's (DialoguesFichier.h):
// - TChoixRepertoireDialog: a folder chooser: the open dialog listing
//   folders only, whose action button ("PanelNew" / "ButtonAction", in the
//   Cancel button's place) confirms the folder shown or the sub-folder
//   selected in it;
// - TCustomConteneursOpenDialog: an open dialog with two panels of the
//   program's, one above the dialog's controls ("MonConteneurHaut") and one
//   under its file list ("MonConteneurMilieu");
// - TCustomCheckBoxOpenDialog / TCustomCheckBoxSaveDialog: that dialog with
//   up to ten option check boxes in a group box in the middle panel;
// - TParametreZipSaveDialog: the save dialog of a compacted (zip) base, its
//   source base chosen in the top panel, its four options below;
// - TCustomizeOpenDialog / TCustomizeSaveDialog: dialogs whose OK button
//   caption their OnShow handler writes.
// Main thread only, while windows are open.
#include <cstdint>
#include <functional>

#include "ui/kit/DialoguesFichier.h"
#include "ui/kit/EditionEnPlace.h"

class TChoixRepertoireDialog : public TOpenDialog {
  MK_CLASSE(TChoixRepertoireDialog);

 public:
  explicit TChoixRepertoireDialog(TComponent* AOwner);

  // The folder chosen: the folder shown, with its final "/", or the
  // sub-folder selected in it (without).
  Chaine FullPath;
  // The action button's caption; empty: the caption of the OK button.
  Chaine LabelToButtonAction;
  // The folder chosen becomes the process's current directory.
  bool ActualiseCurrentDir = true;
  // The name selected in the folder's list (at most 253 characters).
  const Chaine& NomSelectionne() const { return FNomSelectionne; }

  // Always "NE PAS TOUCHER"; writes ignored.
  Chaine FileName() const override;
  void SetFileName(const Chaine&) override {}
  Chaine Filter() const override;
  void SetFilter(const Chaine&) override {}

  // True and FullPath when the user confirms a folder. With
  // ofOldStyleDialog, the plain folder dialog on InitialDir.
  bool Execute() override;

  TDlgPanel* PanelNew() const { return FPanelNew; }
  TDlgButton* ButtonAction() const { return FButtonAction; }

 protected:
  void DoShow() override;
  void DoClose() override;
  void DoFolderChange() override;
  void DoSelectionChange() override;
  // The action button: the folder chosen, then the dialog ends with OK.
  void ButtonActionClick();

 private:
  TDlgPanel* FPanelNew = nullptr;
  TDlgButton* FButtonAction = nullptr;
  Chaine FNomSelectionne;
  bool FDispose = false;
};

class TCustomConteneursOpenDialog : public TOpenDialog {
  MK_CLASSE(TCustomConteneursOpenDialog);

 public:
  explicit TCustomConteneursOpenDialog(TComponent* AOwner);
  ~TCustomConteneursOpenDialog() override;

  bool PanelHautVisible = true;
  bool PanelMilieuVisible = true;
  int32_t HauteurHaut = 50;
  int32_t HauteurMilieu = 50;
  // After each change of the dialog's size (nobody's in the program).
  std::function<void(TCustomConteneursOpenDialog&)> OnConteneurHautRetaille;
  std::function<void(TCustomConteneursOpenDialog&)> OnConteneurMilieuRetaille;

  // Made on first use by the creation operations below.
  TWinControl* MonConteneurHaut();
  TWinControl* MonConteneurMilieu();

 protected:
  // A plain panel each (no bevel, no border, empty caption), owned by the
  // dialog; a descendant may give its own.
  virtual TWinControl* CreerConteneurHaut();
  virtual TWinControl* CreerConteneurMilieu();
  // The panels laid out in the dialog (the shown ones, at their heights),
  // then OnShow.
  void DoShow() override;
  // The dialog is no longer sizable for its next run.
  void DoClose() override;

 private:
  struct TPrive;
  std::unique_ptr<TPrive> FPrive;
  TWinControl* FHaut = nullptr;
  TWinControl* FMilieu = nullptr;
};

class TCustomCheckBoxOpenDialog : public TCustomConteneursOpenDialog {
  MK_CLASSE(TCustomCheckBoxOpenDialog);

 public:
  static constexpr int32_t kNombreMaxParametres = 10;
  explicit TCustomCheckBoxOpenDialog(TComponent* AOwner);

  // The check boxes shown; written at most 10 (and at least 0).
  int32_t NombreDeParametre() const { return FNombreDeParametre; }
  void SetNombreDeParametre(int32_t ANombre);

  TDlgGroupBox* GroupBoxParametre() const { return FGroupBoxParametre; }
  // ANumero from 1 to 10.
  TDlgCheckBox* Parametre(int32_t ANumero) const;
  TDlgCheckBox* Parametre01() const { return Parametre(1); }
  TDlgCheckBox* Parametre02() const { return Parametre(2); }
  TDlgCheckBox* Parametre03() const { return Parametre(3); }
  TDlgCheckBox* Parametre04() const { return Parametre(4); }
  TDlgCheckBox* Parametre05() const { return Parametre(5); }
  TDlgCheckBox* Parametre06() const { return Parametre(6); }
  TDlgCheckBox* Parametre07() const { return Parametre(7); }
  TDlgCheckBox* Parametre08() const { return Parametre(8); }
  TDlgCheckBox* Parametre09() const { return Parametre(9); }
  TDlgCheckBox* Parametre10() const { return Parametre(10); }

 protected:
  // The first NombreDeParametre boxes shown, the middle panel as high as
  // they need, then the panels laid out.
  void DoShow() override;

 private:
  int32_t FNombreDeParametre = 4;
  TDlgGroupBox* FGroupBoxParametre = nullptr;
  TDlgCheckBox* FParametres[kNombreMaxParametres] = {};
};

class TCustomCheckBoxSaveDialog : public TCustomCheckBoxOpenDialog {
  MK_CLASSE(TCustomCheckBoxSaveDialog);

 public:
  explicit TCustomCheckBoxSaveDialog(TComponent* AOwner);

 protected:
  bool ModeEnregistrement() const override { return true; }
};

// The source field of the zip dialog: a white panel with lowered bevels
// showing its caption on the left; a double click edits the caption in
// place (at most 255 characters).
class TPanelEdit : public TWinControl, public IControleFacadeEdition {
  MK_CLASSE(TPanelEdit);

 public:
  explicit TPanelEdit(TComponent* AOwner);
  static constexpr int32_t kLongueurMax = 255;
  // The panel's client rectangle.
  TRect GetRectEdition() override { return ClientRect(); }

 protected:
  void Paint(QPainter& APeintre) override;
  void DblClick() override;
};

class TParametreZipSaveDialog : public TCustomCheckBoxSaveDialog {
  MK_CLASSE(TParametreZipSaveDialog);

 public:
  explicit TParametreZipSaveDialog(TComponent* AOwner);

  // The source base chosen: " " and its path (or what was typed in place).
  TPanelEdit* EditSource() const { return FEditSource; }
  TDlgLabel* LabelSource() const { return FLabel; }
  TDlgButton* BoutonParcourir() const { return FBoutonParcourir; }
  // The browse dialog, placed at half the width and a quarter of the height
  // of the active window's screen.
  TOpenDialog* ParcourirOpenDialog() const { return FParcourirOpenDialog; }

  // The zip proposed for the base file ABase: its name less its extension,
  // then "(", the extension without its dot, ")" and ".zip", in its folder;
  // a name without extension takes ".zip".
  static Chaine NomZip(const Chaine& ABase);

 protected:
  void DoShow() override;
  // The browse button: the base chosen fills the source field and the zip
  // proposed becomes the dialog's file name.
  void Parcourir();

 private:
  TDlgPanel* FPanelGauche = nullptr;
  TDlgPanel* FPanelDroit = nullptr;
  TDlgLabel* FLabel = nullptr;
  TDlgButton* FBoutonParcourir = nullptr;
  TPanelEdit* FEditSource = nullptr;
  TOpenDialog* FParcourirOpenDialog = nullptr;
};

// The OnShow handler of the two dialogs below.
using TSurAffichageDialogue = std::function<void(TOpenDialog&)>;

class TCustomizeOpenDialog : public TOpenDialog {
  MK_CLASSE(TCustomizeOpenDialog);

 public:
  // AOnShow becomes OnShow unless empty; ACaption (kept by reference, its
  // owner outlives the dialog) is the caption the handler writes on the OK
  // button (EcrireCaptionBoutonOK).
  TCustomizeOpenDialog(TComponent* AOwner, TSurAffichageDialogue AOnShow, const Chaine& ACaption);
  const Chaine& CaptionOK() const { return *FCaption; }

 private:
  const Chaine* FCaption;
};

class TCustomizeSaveDialog : public TSaveDialog {
  MK_CLASSE(TCustomizeSaveDialog);

 public:
  TCustomizeSaveDialog(TComponent* AOwner, TSurAffichageDialogue AOnShow, const Chaine& ACaption);
  const Chaine& CaptionOK() const { return *FCaption; }

 private:
  const Chaine* FCaption;
};
