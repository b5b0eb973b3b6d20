#pragma once
// The process's environment: its variables, its executable file, the
// system's temporary folder and whether it runs as the machine's
// administrator.
#include "platform/Texte.h"

// False when the variable is not set.
bool LireVariableEnvironnement(ChaineVue ANom, Chaine& AValeur);
// The full name of the running program (from /proc/self/exe); empty when the
// system does not tell.
Chaine CheminExecutable();
// The machine's host name; empty when the system cannot tell.
Chaine NomMachineLocale();
// The machine's network names: its host name and its DNS domain (what
// follows the first "." of a qualified host name; empty when the name has
// none). False, with the system's reason kept for GetLastError, when the
// system cannot tell.
bool LireParametresReseau(Chaine& ANomHote, Chaine& ADomaine);
// The running program's file name without its folder and its extension
// ("ServeurPublicationWeb"): the base of the names of its own files.
Chaine NomExecutableSansExtension();
// $TMPDIR when set, else /tmp; with its final "/".
Chaine RepertoireTemporaireSysteme();
// The process runs with the rights of root (its effective user).
bool ProcessusEnRoot();
