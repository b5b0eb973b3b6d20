#pragma once
// The kind of person who signs a lesson-book entry, evaluates a pupil or
// writes a notice. The base associates each kind with the table of those
// people (inspectors, staff, teachers, teachers' history) for the
// references by genre; tGI_Administratif has no table.
#include <cstdint>

#include "platform/TypeInfo.h"

enum TypeGenreIndividu : uint8_t {
  tGI_Administratif,
  tGI_Inspecteur,
  tGI_Personnel,
  tGI_Professeur,
  tGI_ProfesseurHistorique
};
MK_TYPEINFO_ENUMERATION(TypeGenreIndividu, u"tGI_Administratif", u"tGI_Inspecteur", u"tGI_Personnel",
                        u"tGI_Professeur", u"tGI_ProfesseurHistorique");
