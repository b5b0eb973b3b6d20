#pragma once
// Whether a row of the administrative export's absences is an absence or a
// lateness. The base associates each kind with the table of its reasons.
#include <cstdint>

#include "platform/TypeInfo.h"

enum TypeGenreAbsence : uint8_t { T_Absence, T_Retard };
MK_TYPEINFO_ENUMERATION(TypeGenreAbsence, u"T_Absence", u"T_Retard");
