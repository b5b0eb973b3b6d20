#pragma once
// TFicheGlobale: the hidden form that holds the dialogs several parts of the
// windowed program share: the open and save dialogs of bases, the save
// dialog of a compacted base with its option boxes (the four of the zip
// dialog and a fifth, "Avec le journal d'évènements", checked), and the
// skinned colour dialog. Its users set titles, filters and folders at each
// use. Made by the application once the main window and the link's client
// form exist, freed at the stop; while it exists the file-management
// service asks new names and copies in its SaveDialogVLM. Never shown.
// Main thread only, while windows are open.
#include "ui/kit/Fiche.h"

class TMKbsSkinColorDialog;
class TOpenDialog;
class TParametreZipSaveDialog;
class TSaveDialog;

class TFicheGlobale : public TCustomForm {
  MK_CLASSE(TFicheGlobale);

 public:
  explicit TFicheGlobale(TComponent* AOwner);
  ~TFicheGlobale() override;

  // Read-only files hidden, the current folder kept, path and file must
  // exist; the bases' filters.
  TOpenDialog* OpenDialogVLM() const { return FOpenDialogVLM; }
  // The path must exist, and a file that does not is confirmed.
  TSaveDialog* SaveDialogVLM() const { return FSaveDialogVLM; }
  // Five option boxes shown, the fifth alone checked.
  TParametreZipSaveDialog* ParametreZipSaveDialog1() const { return FParametreZipSaveDialog1; }
  TMKbsSkinColorDialog* ColorDialog() const { return FColorDialog; }

 private:
  void FormCreate();
  void FormDestroy();

  TOpenDialog* FOpenDialogVLM = nullptr;
  TSaveDialog* FSaveDialogVLM = nullptr;
  TParametreZipSaveDialog* FParametreZipSaveDialog1 = nullptr;
  TMKbsSkinColorDialog* FColorDialog = nullptr;
};

namespace EcnGlobale {

// The program's form, nil before it is made and once it is freed.
TFicheGlobale* FicheGlobale();

}  // namespace EcnGlobale
