#pragma once
// Removing what a killed save left behind. The program's writers of the
// files it keeps build the new content beside the file, under
// "<file>.tmpXXXXXX" (a file replaced whole) or "<file>.copieXXXXXX" (a copy
// being made), XXXXXX six letters or digits as mkostemp draws them, and
// rename it at the end; a kill before the rename leaves that temporary for
// good, as large as the file.
//
// Only regular files (never a folder or a link) directly in the folder whose
// name is exactly one of those forms, beside the name of a file kept there,
// are removed; anything else, such as a user's "x.tmp" or "a.tmpABC", stays.
// The caller makes sure that no writer works in the folder at that time (the
// program's single instance, at its start). Any thread.
#include <vector>

#include "platform/Texte.h"

// The kept names of a folder: an exact file name ("registre.mkreg"), or "*"
// followed by an ending that any non-empty name may carry ("*.cnb").
using TNomsConserves = std::vector<Chaine>;

// Whether ANom (a name without folder) is the temporary of a writer of a
// file of one of ANomsConserves.
bool EstTemporaireDeFichierConserve(ChaineVue ANom, const TNomsConserves& ANomsConserves);
// Removes from ARepertoire the regular files EstTemporaireDeFichierConserve
// accepts and gives their names (in no set order). A folder that does
// not exist or cannot be read gives nothing; a file that cannot be removed
// is left (and not given).
std::vector<Chaine> NettoyerTemporaires(const Chaine& ARepertoire, const TNomsConserves& ANomsConserves);
