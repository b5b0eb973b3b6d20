#pragma once
// The kind of a position within a forecast structure: one of its classes or
// one of its groups.
#include <cstdint>

#include "platform/TypeInfo.h"

enum TypeGenreStructure : uint8_t { GS_Classe, GS_Groupe };
MK_TYPEINFO_ENUMERATION(TypeGenreStructure, u"GS_Classe", u"GS_Groupe");
