#pragma once
// The kind of element that a lesson-book entry or a progression holds: a
// course content or a homework. The base associates each value with the
// table of those elements, for the references by genre.
#include <cstdint>

#include "platform/TypeInfo.h"

enum TypeGenreElementCDT : uint8_t { tGECDT_ContenuDeCours, tGECDT_TravailAFaire };
MK_TYPEINFO_ENUMERATION(TypeGenreElementCDT, u"tGECDT_ContenuDeCours", u"tGECDT_TravailAFaire");
