#pragma once
// The marking kind of a school year (by term, by half-year, continuous,
// several) and its label.
#include <cstdint>

#include "platform/Texte.h"
#include "platform/TypeInfo.h"

enum class TypeGenreNotation : uint8_t { Aucun, Trimestrielle, Semestrielle, Annuelle, Multiple };
MK_TYPEINFO_ENUMERATION(TypeGenreNotation, u"Aucun", u"Trimestrielle", u"Semestrielle", u"Annuelle", u"Multiple");

// "Indéterminée", "Trimestrielle", "Semestrielle", "Continue" (yearly
// marking), "Multiple". A value outside the enumeration raises ERangeError.
Chaine LibelleGenreNotation(TypeGenreNotation AGenre);
