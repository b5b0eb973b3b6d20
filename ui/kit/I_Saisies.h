#pragma once
// I_Saisies: the kit's input-control service as the push buttons see it:
// the in-place input control now active (one at a time), told when a mouse
// button goes down on a push button so that the input it holds is
// validated before the button acts. Nothing is told when no input control
// is active. Main thread only.
#include <cstdint>

class ISaisieActive {
 public:
  // A mouse button went down on a push button (AGenre 0).
  virtual void ClicBouton(int32_t AGenre) = 0;

 protected:
  ~ISaisieActive() = default;
};

namespace I_Saisies {

// ASaisie becomes the active input control (nullptr: none); it must stay
// alive until it ends its activity.
void ActiverSaisie(ISaisieActive* ASaisie);
// Ends ASaisie's activity; nothing when another one is active.
void DesactiverSaisie(ISaisieActive* ASaisie);
ISaisieActive* SaisieActive();
// Tells the active input control, if any, that a button was pressed.
void SignalerClicBouton(int32_t AGenre);

}  // namespace I_Saisies
