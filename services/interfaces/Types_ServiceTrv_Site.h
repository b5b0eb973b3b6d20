#pragma once
// The type the sites' service interface passes that no table declares: when
// pupils and teachers may move from one site to another during the day.
#include <cstdint>

#include "platform/TypeInfo.h"

// Aucune: never; ToutMoment: at any time; SurPauses: only at the breaks
// of the day that are switched on.
enum class TypeGenreActivation : uint8_t { Aucune, ToutMoment, SurPauses };
MK_TYPEINFO_ENUMERATION(TypeGenreActivation, u"Aucune", u"ToutMoment", u"SurPauses");
