#pragma once
// Folders readable by the program's own user only, and renaming an entry in
// place, for content that is prepared aside and then swapped in whole.
// Both answer false on failure, with the system's reason in GetLastError().
#include "platform/Texte.h"

// Creates one folder with the mode 0700 (EEXIST when something is there).
bool CreerRepertoirePrive(ChaineVue AChemin);
// Renames a file or a folder; fails when ANouveau exists already.
bool RenommerEntree(ChaineVue AAncien, ChaineVue ANouveau);
