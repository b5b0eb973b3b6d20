#pragma once
// Files and folders readable by the program's own user only: journals record
// who did what, and must not be readable by every account of the machine.
// Both answer false on failure, with the system's reason in GetLastError().
#include "platform/Texte.h"

// Creates every missing folder of the path with the mode 0700; folders that
// are there keep their mode. True when the folder exists afterwards.
bool CreerRepertoiresPrives(ChaineVue AChemin);
// Creates the file empty with the mode 0600 when it is missing; a file that
// is there is left as it is. True when the file exists afterwards.
bool CreerFichierPrive(ChaineVue AChemin);
