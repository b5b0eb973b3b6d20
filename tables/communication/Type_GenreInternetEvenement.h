#pragma once
// The kind of an agenda event: an ordinary event, or the event of a class
// council.
#include <cstdint>

#include "platform/TypeInfo.h"

enum TypeGenreInternetEvenement : uint8_t { GIE_Autres, GIE_ConseilDeClasse };
MK_TYPEINFO_ENUMERATION(TypeGenreInternetEvenement, u"GIE_Autres", u"GIE_ConseilDeClasse");
static_assert(sizeof(TypeGenreInternetEvenement) == 1);
