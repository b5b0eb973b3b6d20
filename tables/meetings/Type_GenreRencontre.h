#pragma once
// What a meeting availability row is about: nothing (no table), a meeting
// session, a teacher, a guardian or a meeting; the base associates each value
// but GR_Aucun with its table.
#include <cstdint>

#include "platform/TypeInfo.h"

enum TypeGenreRencontre : uint8_t { GR_Aucun, GR_Session, GR_Professeur, GR_Responsable, GR_Rencontre };
MK_TYPEINFO_ENUMERATION(TypeGenreRencontre, u"GR_Aucun", u"GR_Session", u"GR_Professeur", u"GR_Responsable",
                        u"GR_Rencontre");
