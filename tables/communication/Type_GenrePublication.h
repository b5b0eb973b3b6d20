#pragma once
// The kinds of timetable publication of a resource: printed, published as
// web pages, or web pages brought up to date.
#include <cstdint>

#include "platform/TypeInfo.h"

enum TypeGenrePublication : uint8_t { gpQelImpression, gpQelHTML, gpQelActualiseHTML };
MK_TYPEINFO_ENUMERATION(TypeGenrePublication, u"gpQelImpression", u"gpQelHTML", u"gpQelActualiseHTML");
static_assert(sizeof(TypeGenrePublication) == 1);
