#pragma once
// Which table the class of a history row is in: the classes of the base, or
// the former classes kept for the history.
#include <cstdint>

#include "platform/TypeInfo.h"

enum TypeGenreClasseHistorique : uint8_t { CH_Classe, CH_ClasseHistorique };
MK_TYPEINFO_ENUMERATION(TypeGenreClasseHistorique, u"CH_Classe", u"CH_ClasseHistorique");
