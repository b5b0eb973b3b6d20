#pragma once
// The question asked before an option file beside the program is read, as
// a box: the confirmation box of the message boxes with the error icon,
// "&Oui" and "&Non" and an empty caption. It is asked while the program
// starts, before the skin manager exists: the box is drawn in the kit's
// default colour set. Installed into the options wrappers when the windows
// open (Fenetrage), taken out when they close; without windows the
// wrappers keep their own rule (the file read, the reading reported).
// Main thread only.
#include "platform/Texte.h"

class TMKCustomBoiteDeDialogue;

namespace QuestionFichierOptions {

// The box shown modally; false only when the answer is "&Non".
bool Confirmer(const Chaine& AQuestion);

// For the tests: a step run on the box before it is shown (nil: none).
extern void (*ApresCreation)(TMKCustomBoiteDeDialogue* ABoite);

}  // namespace QuestionFichierOptions
