#pragma once
// Which of the three weekly durations of a forecast service is meant: the
// whole-class duration, the split-halves duration or the reduced-group
// duration; and a set of them (one byte, bit n for the kind of ordinal n:
// 7 is every kind).
#include <cstdint>

#include "platform/Ensemble.h"
#include "platform/TypeInfo.h"

enum TypeGenreDureePrev : uint8_t { gdpClasse, gdpDedoublee, gdpReduite };
MK_TYPEINFO_ENUMERATION(TypeGenreDureePrev, u"gdpClasse", u"gdpDedoublee", u"gdpReduite");

using TypeGenresDureePrev = TEnsemble<TypeGenreDureePrev, gdpClasse, gdpReduite>;
MK_TYPEINFO_ENSEMBLE(TypeGenresDureePrev, &TypeInfo_TypeGenreDureePrev);
static_assert(sizeof(TypeGenresDureePrev) == 1);
