#pragma once
// Which table the pupil of a history row is in: the pupils of the base, or
// the former pupils kept for the history.
#include <cstdint>

#include "platform/TypeInfo.h"

enum TypeGenreEleveHistorique : uint8_t { EH_Eleve, EH_EleveHistorique };
MK_TYPEINFO_ENUMERATION(TypeGenreEleveHistorique, u"EH_Eleve", u"EH_EleveHistorique");
