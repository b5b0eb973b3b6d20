#pragma once
// The message box through which the login routines report a refusal. This
// program shows no window: the message goes to standard error (the
// terminal of whoever is logging in) and to the event journal, then the
// box's pause keeps the person waiting a moment, as the box would, which
// also slows down anyone trying passwords in a row. The answer is the one a
// box gives when nobody can press a button. Main thread only.
#include <chrono>
#include <cstdint>

#include "platform/Texte.h"

enum TypeGenreBoiteMessage : uint8_t {
  GBM_Alerte = 0,
  GBM_Confirmation = 1,
  GBM_Information = 3,
  GBM_Assistant = 4,
};

// The buttons of a box: flag n is bit n (8: the close button alone).
using TypeBoutonsBoiteMessage = uint8_t;

namespace MKMessagesAvecDelai {

// Shows ATexte (titled ATitre when not empty) and answers the modal result
// of a box nobody answered: 1 for GBM_Information and GBM_Assistant, 6 for
// every other kind.
int32_t AfficherMessageNCheckBox(TypeGenreBoiteMessage AGenre, const Chaine& ATexte, const Chaine& ATitre = Chaine(),
                                 TypeBoutonsBoiteMessage ABoutons = 8);

// The pause after each message (two seconds unless changed; tests set 0).
std::chrono::milliseconds Pause();
void DefinirPause(std::chrono::milliseconds APause);

}  // namespace MKMessagesAvecDelai
