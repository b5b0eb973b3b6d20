#pragma once
// The trend sign shown beside an appreciation, and its one-character text
// form ("+", "=", "-", empty for none). Scoped: its value names are too
// common to be global.
#include <cstdint>

#include "platform/Texte.h"
#include "platform/TypeInfo.h"

enum class TypeEvolution : uint8_t { Vide, Hausse, sTable, Baisse };
MK_TYPEINFO_ENUMERATION(TypeEvolution, u"Vide", u"Hausse", u"sTable", u"Baisse");

// Exactly "+", "=" or "-" (no trimming); Vide for any other text.
TypeEvolution ChaineEnEvolution(const Chaine& ATexte);
// Vide gives the empty text.
void EvolutionEnChaine(TypeEvolution AEvolution, Chaine& ATexte);
