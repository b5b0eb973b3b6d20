#pragma once
// The settings of the web server as the diagnostics page lists them: the
// program's mode, the publication settings and the ENT settings, one label
// (with its " = ") and one value per line, in the page's order. A setting
// whose object is not registered shows 0 or empty. Main thread only.
#include <vector>

#include "platform/Texte.h"

struct TypeLigneParametreServeurHttp {
  Chaine Libelle;
  Chaine Valeur;
};

std::vector<TypeLigneParametreServeurHttp> LignesParametresServeurHttp();
