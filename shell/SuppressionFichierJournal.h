#pragma once
// Deleting one file of a journal's folder. A name that turns out to be a
// folder (where Windows had a directory junction) is removed as an empty
// folder instead; anything else that cannot be deleted stays, with the
// system's reason in GetLastError().
#include "platform/Texte.h"

bool SupprimerFichierJournal(const Chaine& ANom);
