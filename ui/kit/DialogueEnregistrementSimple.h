#pragma once
// The plain save dialog of the windowed program: Qt's own file dialog (not
// the desktop's), modal, in save mode, opened from what a product base
// gives (storage/TraitementsExternesBase.h): its title, the proposed file
// name in the initial folder, the filter ("description|patterns|..." pairs,
// patterns separated by ";") and the extension given to a name typed
// without one. It does not ask before replacing a file: the base asks that
// itself. Kept on its own so that the kit's extended file dialogs can take
// its place. Main thread only, windows open (Fenetrage.h).
#include <vector>

#include "platform/Texte.h"

struct TypeDialogueEnregistrement;

namespace DialogueEnregistrementSimple {

// The dialog's filters, one per description and pattern pair, written as
// the dialog shows them: "description (patterns)", the patterns separated
// by spaces (a description that already ends with them is kept as it is);
// a pattern left without description gives the patterns alone; empty
// pieces are skipped.
std::vector<Chaine> Filtres(const Chaine& AFiltre);

// Shows the dialog; true with the chosen full name in ANom, false (ANom
// untouched) when cancelled.
bool Choisir(const TypeDialogueEnregistrement& ADialogue, Chaine& ANom);

// For the tests: the save dialog now open, answered as a user would (the
// name typed in its file field, then accepted), or cancelled when ANom is
// empty; false when no such dialog is open. What it shows, read before the
// answer, goes to the description given.
struct TDescription {
  Chaine Titre;
  Chaine Repertoire;
  Chaine Fichier;
  std::vector<Chaine> Filtres;
  Chaine Suffixe;
  bool Natif = true;
  bool Enregistrement = false;
  bool Modal = false;
};
bool RepondreDialogueOuvert(const Chaine& ANom, TDescription* ADescription);

}  // namespace DialogueEnregistrementSimple
