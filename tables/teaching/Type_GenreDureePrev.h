#pragma once
// Which of the three weekly durations of a forecast service is meant: the
// whole-class duration, the split-halves duration or the reduced-group
// duration.
#include <cstdint>

#include "platform/TypeInfo.h"

enum TypeGenreDureePrev : uint8_t { gdpClasse, gdpDedoublee, gdpReduite };
MK_TYPEINFO_ENUMERATION(TypeGenreDureePrev, u"gdpClasse", u"gdpDedoublee", u"gdpReduite");
