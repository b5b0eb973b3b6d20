#pragma once
// The frequencies of a place in the timetable: every week, or one of the two
// weeks of the fortnight alternation; sets of them, and the cycle that steps
// from one frequency to the next.
#include <cstdint>

#include "platform/Ensemble.h"
#include "platform/TypeInfo.h"

// One byte: H every week, QZ1 first fortnight, QZ2 second fortnight.
enum class TypeFrequencePlace : uint8_t { H, QZ1, QZ2 };
MK_TYPEINFO_ENUMERATION(TypeFrequencePlace, u"H", u"QZ1", u"QZ2");
static_assert(sizeof(TypeFrequencePlace) == 1);

// One byte: bit 0 H, bit 1 QZ1, bit 2 QZ2.
using TypeChoixFrequencePlace = TEnsemble<TypeFrequencePlace, 0, 2>;
MK_TYPEINFO_ENSEMBLE(TypeChoixFrequencePlace, &TypeInfo_TypeFrequencePlace);
static_assert(sizeof(TypeChoixFrequencePlace) == 1);

// H -> QZ1 -> QZ2 -> H; any other byte goes to H.
TypeFrequencePlace FrequenceSuivante(TypeFrequencePlace AFrequence);
// QZ1 -> H, QZ2 -> QZ1, H (and any other byte) -> QZ2.
TypeFrequencePlace FrequencePrecedente(TypeFrequencePlace AFrequence);
