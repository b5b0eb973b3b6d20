#pragma once
// The wish of a family, or of a teacher, for a parent meeting. The value
// names are common words: the enumeration is scoped.
#include <cstdint>

#include "platform/TypeInfo.h"

enum class TypeVoeuRencontre : uint8_t { Facultatif, Souhaite, Indispensable, PasRencontre };
MK_TYPEINFO_ENUMERATION(TypeVoeuRencontre, u"Facultatif", u"Souhaite", u"Indispensable", u"PasRencontre");
