#pragma once
// Which table the teacher of a history row is in: the teachers of the base,
// or the former teachers kept for the history.
#include <cstdint>

#include "platform/TypeInfo.h"

enum TypeGenreProfesseurHistorique : uint8_t { PH_Professeur, PH_ProfesseurHistorique };
MK_TYPEINFO_ENUMERATION(TypeGenreProfesseurHistorique, u"PH_Professeur", u"PH_ProfesseurHistorique");
