#pragma once
// The kind of answer that a news item asks of its readers: none (plain
// news), a text, yes or no, or a choice among the answers of a list.
// Scoped: its value names are too common to be global.
#include <cstdint>

#include "platform/TypeInfo.h"

enum class TypeGenreReponseInternetInfosDiverses : uint8_t { Aucune, Textuelle, OuiNon, Enumere };
MK_TYPEINFO_ENUMERATION(TypeGenreReponseInternetInfosDiverses, u"Aucune", u"Textuelle", u"OuiNon", u"Enumere");
static_assert(sizeof(TypeGenreReponseInternetInfosDiverses) == 1);
