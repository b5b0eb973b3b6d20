#pragma once
// Short names under which command classes are written in the command
// sections of base files ("MA" for an article command, "MP" for a parameter
// command) instead of their meta-information names; a reader maps an alias
// back to its class. Declared once at start by the units of the command
// classes, then only read (main thread).
#include "platform/Classe.h"
#include "platform/Texte.h"

namespace AliasFichierCommandes {

// A class has at most one alias and an alias one class: a second
// declaration replaces the first.
void DeclarerAlias(TClass AClasse, const Chaine& AAlias);
// False when the class has no alias.
bool AliasDeClasse(TClass AClasse, Chaine& AAlias);
// Compared ignoring case, as meta-information names are; null when none.
TClass ClasseDeAlias(ChaineVue AAlias);

}  // namespace AliasFichierCommandes
