#pragma once
// The process's environment: its variables, its executable file and the
// system's temporary folder.
#include "platform/Texte.h"

// False when the variable is not set.
bool LireVariableEnvironnement(ChaineVue ANom, Chaine& AValeur);
// The full name of the running program (from /proc/self/exe); empty when the
// system does not tell.
Chaine CheminExecutable();
// $TMPDIR when set, else /tmp; with its final "/".
Chaine RepertoireTemporaireSysteme();
