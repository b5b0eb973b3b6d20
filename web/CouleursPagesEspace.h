#pragma once
// The colours of a space's pages that are drawn by the server (the page an
// incompatible browser gets): the space's "Theme" picks one of the program's
// colour sets, whose lightest shade is the background of the message and
// whose dark shade ("CouleurFoncee") its text. Any thread.
#include <cstdint>

#include "platform/Texte.h"

namespace CouleursPagesEspace {

// Themes 2 to 21 take the colour set of that number; 0, 1 and any other
// value the first set. Colours as "#RRGGBB".
void CouleursDeTheme(uint32_t ATheme, Chaine& AFond, Chaine& ATexte);

}  // namespace CouleursPagesEspace
