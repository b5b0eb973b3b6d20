#pragma once
// The platform's file dialogs, as the program's own dialogs extend them
// (VclDlgs.h), and the plain controls those put in them.
//
// TOpenDialog / TSaveDialog: Qt's own file dialog (never the desktop's, so
// that the program's panels can go in it), made at the first Execute and
// kept with the component. The filter is written as pairs
// "description|patterns|description|patterns" (patterns separated by ";");
// the description alone is shown (the patterns when it is empty); blanks
// around a piece do not count and a pair without patterns is left out.
// FileName is the whole path chosen.
// Execute runs the dialog modally: true when confirmed (FileName then the
// choice), false when cancelled (FileName unchanged). The dialog does not
// ask itself whether to replace an existing file unless ofOverwritePrompt
// is set. Options as the platform's dialogs have them: ofHideReadOnly
// leaves the read-only files (no write permission for anyone) out of the
// list; a confirmed dialog makes the chosen file's folder the process's
// current directory unless ofNoChangeDir is set; a save dialog with
// ofCreatePrompt asks (a confirmation box) before it takes the name of a
// file that does not exist, and stays open on No. Its texts are the
// program's French ones.
//
// A derived dialog builds its arrangement in DoShow, called each time the
// dialog is about to show, and follows the dialog's folder and selection
// through DoFolderChange and DoSelectionChange.
//
// TDlgPanel, TDlgLabel, TDlgButton, TDlgCheckBox, TDlgGroupBox: the plain
// panel (no bevel, no border, the dialog's background), label, push button,
// check box and group box of the dialogs, over Qt's own widgets so that
// they look like the dialog's. Main thread only, while windows are open.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/Ensemble.h"
#include "platform/Texte.h"
#include "ui/kit/Controles.h"

class QFileDialog;
class QGridLayout;

enum TOpenOption : uint8_t {
  ofOverwritePrompt,
  ofPathMustExist,
  ofFileMustExist,
  ofOldStyleDialog,
  ofEnableSizing,
  ofHideReadOnly,
  ofNoChangeDir,
  ofCreatePrompt
};
using TOpenOptions = TEnsemble<TOpenOption, ofOverwritePrompt, ofCreatePrompt>;

class TOpenDialog : public TComponent {
  MK_CLASSE(TOpenDialog);

 public:
  explicit TOpenDialog(TComponent* AOwner);
  ~TOpenDialog() override;

  Chaine Title;
  // The whole path; a descendant may hide them.
  virtual Chaine FileName() const { return FFileName; }
  virtual void SetFileName(const Chaine& AFileName) { FFileName = AFileName; }
  virtual Chaine Filter() const { return FFilter; }
  virtual void SetFilter(const Chaine& AFilter) { FFilter = AFilter; }
  // 1 for the first filter of the list.
  int32_t FilterIndex = 1;
  Chaine InitialDir;
  // Appended (after a dot) to a name typed without extension; empty: none.
  Chaine DefaultExt;
  TOpenOptions Options{ofEnableSizing};

  // Each called with the dialog: about to show; closed; in another folder;
  // another selection in its list.
  std::function<void(TOpenDialog&)> OnShow;
  std::function<void(TOpenDialog&)> OnClose;
  std::function<void(TOpenDialog&)> OnFolderChange;
  std::function<void(TOpenDialog&)> OnSelectionChange;

  virtual bool Execute();
  // The dialog's window is shown.
  bool Affiche() const;
  // The filters of AFiltre as the dialog takes them: "description
  // (patterns)", the patterns separated by blanks, what precedes the
  // parenthesis shown. FilterIndex counts these.
  static std::vector<Chaine> FiltresDialogue(const Chaine& AFiltre);
  // Ends a shown dialog, confirmed (OK) or not.
  void Terminer(bool AConfirme);

  // The folder the dialog shows, with its final "/" (empty before the first
  // Execute).
  Chaine Dossier() const;
  // The caption of the OK button ("Ouvrir" or "Enregistrer" unless written).
  Chaine CaptionBoutonOK() const;
  void EcrireCaptionBoutonOK(const Chaine& ACaption);
  // The names selected in the dialog's list, without folder.
  std::vector<Chaine> NomsSelectionnes() const;

  // For the tests and the test tools, on a shown dialog, as the user would
  // do it: selects the entry ANom of the folder's list once the list has
  // it (at most AAttente ms, the model's thread being slow on a loaded
  // machine; false when it never does); selects nothing; opens the folder
  // ADossier; types the file-name box; presses OK; presses Cancel.
  bool ChoisirEntree(const Chaine& ANom, int32_t AAttente = 20000);
  // Once the file system gave the folder's entry ANom, whether the list
  // shows it or leaves it out (at most AAttente ms; false when it never
  // comes); the names the list shows now.
  bool EntreeLue(const Chaine& ANom, int32_t AAttente = 20000);
  std::vector<Chaine> EntreesAffichees() const;
  void ViderSelection();
  void OuvrirDossier(const Chaine& ADossier);
  void TaperNom(const Chaine& ANom);
  Chaine NomTape() const;
  // The entries of the dialog's list of types, as shown; whether it runs
  // modally.
  std::vector<Chaine> TypesAffiches() const;
  bool Modal() const;
  void CliquerOK();
  void CliquerAnnuler();
  // Run from the loop on each dialog once it shows (nil: none).
  static std::function<void(TOpenDialog&)> ApresAffichage;

 protected:
  // A save dialog (TSaveDialog) runs in that mode.
  virtual bool ModeEnregistrement() const { return false; }
  virtual void DoShow();
  virtual void DoClose();
  virtual void DoFolderChange();
  virtual void DoSelectionChange();
  // The dialog's window, made by the first call (for the kit's units).
  QFileDialog& Dialogue();
  // The dialog's grid and the widget of the file list.
  QGridLayout& Grille();
  // Takes a control the derived dialog made (its owner this dialog) into
  // the dialog's window (at that cell of the grid); it is given back to no
  // window when the dialog goes.
  void PrendreDansDialogue(TControl& AControle);
  void PlacerDansGrille(TControl& AControle, int ALigne, int AColonne, int ALignes, int AColonnes);
  // Moves every cell of the grid at or below ALigne down by ANombre rows.
  void DecalerLignes(int ALigne, int ANombre);
  // The OK and Cancel buttons of the dialog's row of buttons.
  QWidget* BoutonOK() const;
  QWidget* BoutonAnnuler() const;

  Chaine FFileName;
  Chaine FFilter;

 private:
  struct TPrive;
  std::unique_ptr<TPrive> F;
  void Preparer();
  // The list's selection followed, also once the list takes another model.
  void SuivreSelection();
  // The dialog's question before a new file's name is taken.
  bool ConfirmerCreation(const Chaine& AFichier) const;
};

class TSaveDialog : public TOpenDialog {
  MK_CLASSE(TSaveDialog);

 public:
  explicit TSaveDialog(TComponent* AOwner);

 protected:
  bool ModeEnregistrement() const override { return true; }
};

class TDlgPanel : public TWinControl {
  MK_CLASSE(TDlgPanel);

 public:
  explicit TDlgPanel(TComponent* AOwner);
};

class TDlgLabel : public TControl {
  MK_CLASSE(TDlgLabel);

 public:
  explicit TDlgLabel(TComponent* AOwner);

 protected:
  void CaptionChanged() override;
};

class TDlgButton : public TWinControl {
  MK_CLASSE(TDlgButton);

 public:
  explicit TDlgButton(TComponent* AOwner);
  // The button Enter presses in its window.
  bool Default() const;
  void SetDefault(bool ADefault);

 protected:
  // Mouse and keyboard presses alike, through Qt's button.
  void Click() override {}
  void CaptionChanged() override;
};

class TDlgCheckBox : public TWinControl {
  MK_CLASSE(TDlgCheckBox);

 public:
  explicit TDlgCheckBox(TComponent* AOwner);
  bool Checked() const;
  void SetChecked(bool AChecked);

 protected:
  void Click() override {}
  void CaptionChanged() override;
};

class TDlgGroupBox : public TWinControl {
  MK_CLASSE(TDlgGroupBox);

 public:
  explicit TDlgGroupBox(TComponent* AOwner);

 protected:
  void CaptionChanged() override;
};
