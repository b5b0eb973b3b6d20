#pragma once
// The school year a row speaks of: the current year or the previous one.
#include <cstdint>

#include "platform/TypeInfo.h"

enum TypeGenreAnnee : uint8_t { IA_EnCours, IA_Precedente };
MK_TYPEINFO_ENUMERATION(TypeGenreAnnee, u"IA_EnCours", u"IA_Precedente");
