#pragma once
// The kit's in-place edit: a control that shows a text (its caption) has it
// edited where it stands, in a line edit laid over the rectangle its host
// interface gives. Enter, the focus leaving the edit or a push button
// pressed (the edit is the active input meanwhile, I_Saisies.h) writes the
// text back as the control's caption; Escape leaves the caption as it was.
// Either way the edit goes. Main thread only.
#include <cstdint>

#include "platform/Graphiques.h"

class TWinControl;
class TMKbsSkinEdit;

// A control that hosts the in-place edit.
class IControleFacadeEdition {
 public:
  // Where the edit goes, in the control's pixels.
  virtual TRect GetRectEdition() = 0;

 protected:
  ~IControleFacadeEdition() = default;
};

namespace EditionEnPlace {

// Starts editing AHote's caption over AFacade's rectangle, at most
// ALongueurMax characters (0: no limit), and answers at once; nothing when
// AHote is already being edited.
void Editer(TWinControl& AHote, IControleFacadeEdition& AFacade, int32_t ALongueurMax);
// The edit laid over AHote, nullptr when it is not being edited.
TMKbsSkinEdit* EditionEnCours(const TWinControl& AHote);

}  // namespace EditionEnPlace
