#pragma once
// Where a new lesson element is filed: in a lesson-book entry or in a
// progression folder. The base associates each value with the table of those
// binders.
#include <cstdint>

#include "platform/TypeInfo.h"

enum TypeGenreClasseurEdition : uint8_t { GCE_CahierDeTexte, GCE_Progression };
MK_TYPEINFO_ENUMERATION(TypeGenreClasseurEdition, u"GCE_CahierDeTexte", u"GCE_Progression");
