#pragma once
// TFrameDeSaisieDiverse: the content of the small dialog in which one typed
// value is changed (an option of the options editor): it shows the one
// editor that suits the value's kind, a free field or a choice among given
// names, and reads the value back. SaisirValeur opens the dialog for a raw
// value of a kind, SaisirValeurProp for a typed property value.
//
// The kinds and the value each reads and writes (AValeur points to it):
//   0 int32_t     number field, integer; with names a drop-down list whose
//                 chosen position is the value
//   1 uint32_t    the same, unsigned
//   2 int64_t     text field with the decimal value
//   3 Extended    number field, real
//   4 Chaine      text field
//   5 the set's size in bytes (1 to 32), member n at bit n % 8 of byte
//                 n / 8: the set's text form ("[1..3,7]") in a text field;
//                 with names one check box per name, name n for member n
//   6 TDateTime   date field
// The dialog and its frame live for one call; the check boxes belong to the
// frame. Main thread only.
#include <cstdint>
#include <vector>

#include "foundation/TypeListe.h"
#include "ui/kit/Cadres.h"

class TControl;
class TMKbsSkinComboBox;
class TMKbsSkinData;
class TMKbsSkinDateEdit;
class TMKbsSkinEdit;
class TMKbsSkinNumericEdit;
class TMKbsSkinScrollBar;
class TMKbsSkinScrollBox;
class TMKCustomBoiteDeDialogue;
class TMKSkinCheckBox;
class TMKSkinPanel;
struct TypeValeurProp;

class TFrameDeSaisieDiverse : public TMKSkinFrame {
  MK_CLASSE(TFrameDeSaisieDiverse);

 public:
  ~TFrameDeSaisieDiverse() override;
  // The class function the dialog base makes the frame with.
  static TMKCustomFrame* Classe(TComponent* AOwner, TMKbsSkinData* ASkinData);

  // Shows the kind's editor holding *AValeur (see above), ATailleSet bytes
  // for a set (at most 32 are read), the names for kinds 0, 1 and 5.
  void InitialiserSaisie(uint8_t AGenre, const void* AValeur, int32_t ATailleSet, const TypeListeString& ANoms);
  // The edited value written to *AValeur; false, nothing written, when the
  // input cannot be read (no entry chosen, a text that is not a number, a
  // set text that does not decode or a set of no byte, a date typed in
  // part). Another kind: true, nothing written.
  bool LireValeur(void* AValeur) const;

  uint8_t Genre() const { return FGenre; }
  // The editor that takes the focus when the frame shows (nil: none).
  TWinControl* EditeurFocus() const { return FEditeurFocus; }
  // The check boxes of a set with names, in the names' order.
  int32_t NombreCheckBox() const { return static_cast<int32_t>(FCheckBoxes.size()); }
  TMKSkinCheckBox* CheckBox(int32_t AIndex) const { return FCheckBoxes.at(static_cast<size_t>(AIndex)); }

  TMKSkinPanel* PanelScrollBox() const { return FPanelScrollBox; }
  TMKbsSkinScrollBox* ScrollBoxSaisie() const { return FScrollBoxSaisie; }
  TMKbsSkinComboBox* ComboSaisie() const { return FComboSaisie; }
  TMKbsSkinEdit* EditChaine() const { return FEditChaine; }
  TMKbsSkinNumericEdit* EditNumerique() const { return FEditNumerique; }
  TMKbsSkinDateEdit* EditDate() const { return FEditDate; }
  TMKbsSkinScrollBar* ScrollBarH() const { return FScrollBarH; }
  TMKbsSkinScrollBar* ScrollBarV() const { return FScrollBarV; }

 protected:
  explicit TFrameDeSaisieDiverse(TComponent* AOwner);
  void MKSkinFrameCreate() override;
  void MKSkinFrameShowingChanged() override;
  void MKSkinFrameDestroy();

 private:
  static TMKSkinFrame* Nouveau(TComponent* AOwner);
  // Enter released in a field: the focus to the dialog's "&Valider".
  void EditKeyDown(int32_t& AKey, TShiftState AShift);
  // Posted once the frame shows: both bars hidden, the box's range
  // computed again.
  void RecalculerDefilement();
  void LibererCheckBoxes();
  void Montrer(TWinControl& AEditeur, int32_t AX, int32_t AY, int32_t AW, int32_t AH);

  TMKSkinPanel* FPanelScrollBox = nullptr;
  TMKbsSkinScrollBox* FScrollBoxSaisie = nullptr;
  TMKbsSkinComboBox* FComboSaisie = nullptr;
  TMKbsSkinEdit* FEditChaine = nullptr;
  TMKbsSkinNumericEdit* FEditNumerique = nullptr;
  TMKbsSkinDateEdit* FEditDate = nullptr;
  TMKbsSkinScrollBar* FScrollBarH = nullptr;
  TMKbsSkinScrollBar* FScrollBarV = nullptr;

  uint8_t FGenre = 0;
  TypeListeString FNoms;
  int32_t FTailleSet = 0;
  TWinControl* FEditeurFocus = nullptr;
  std::vector<TMKSkinCheckBox*> FCheckBoxes;
};

namespace FrameSaisieDiverse {

// The dialog ("&Annuler", "&Valider") on the kind's editor, titled
// ACaption, ASkinData its skin (nil: none); centred on AControle when one
// is given (its bounds as they read, in its parent), else on the screen.
// True when "&Valider" closed it and the value was read into *AValeur,
// which is left as it was otherwise.
bool SaisirValeur(TMKbsSkinData* ASkinData, void* AValeur, const Chaine& ACaption, int32_t ATailleSet,
                  const TypeListeString& ANoms, uint8_t AGenre, TControl* AControle = nullptr);
// The same for a typed value, its kind from its type (a set of 32 bytes);
// a Boolean, a sub-tree or a blob answers false and shows nothing. On
// success AValeur holds a new value of the same type (a set: its bytes
// replaced).
bool SaisirValeurProp(TMKbsSkinData* ASkinData, TypeValeurProp& AValeur, const Chaine& ACaption,
                      const TypeListeString& ANoms, TControl* AControle = nullptr);

// For the tests: a step run on each dialog SaisirValeur made, before it is
// shown (nil: none).
extern void (*ApresCreationBoite)(TMKCustomBoiteDeDialogue* ABoite);

}  // namespace FrameSaisieDiverse
