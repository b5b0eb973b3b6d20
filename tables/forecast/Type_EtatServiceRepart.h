#pragma once
// Where the distribution of teachers stands for a forecast teacher entry.
// Scoped: its value names are too common to be global.
#include <cstdint>

#include "platform/TypeInfo.h"

enum class TypeEtatServiceRepart : uint8_t { NonAttribue, Attribue, VerrouilleRepart, EnEchecRepart };
MK_TYPEINFO_ENUMERATION(TypeEtatServiceRepart, u"NonAttribue", u"Attribue", u"VerrouilleRepart", u"EnEchecRepart");
