#pragma once
// How a subject is elected by the pupils of a course, a forecast service, a
// subject of a MEF or an imported service: no modality given, none, compulsory,
// optional, normal, extra.
#include <cstdint>

#include "platform/TypeInfo.h"

// Value names such as Obligatoire or Normale are too common to live at
// namespace scope.
enum class TypeModaliteDElection : uint8_t { SansModalite, Sans, Obligatoire, Facultative, Normale, Extra };
MK_TYPEINFO_ENUMERATION(TypeModaliteDElection, u"SansModalite", u"Sans", u"Obligatoire", u"Facultative", u"Normale",
                        u"Extra");
