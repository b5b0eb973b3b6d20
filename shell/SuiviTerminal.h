#pragma once
// What a person who starts the program by hand in a terminal sees of its
// progress: one line per step of its life with the main server (searching,
// connecting to it, refused and why, connected, loading, published at these
// addresses). The lines go to the standard output, and only when that
// output is a terminal: a service (whose output is the system's journal), a
// test or a script capturing the output gets none, and no journal of the
// program gets them.
//
// A line equal to one of the last two written is not written again: an
// attempt repeated every few seconds shows its attempt and its refusal
// once, and the next line is the one that ends the repetition. Main thread
// only.
#include <functional>

#include "platform/Texte.h"

namespace SuiviTerminal {

// Whether the lines are written (the standard output is a terminal, asked
// once; or a sink is given).
bool Actif();
// Writes ALigne, unless inactive or repeated (above).
void Ecrire(const Chaine& ALigne);
// The tests' sink in place of the terminal, the lines already written
// forgotten; an empty one puts the terminal back.
void DefinirSortie(std::function<void(const Chaine& ALigne)> ASortie);

}  // namespace SuiviTerminal
