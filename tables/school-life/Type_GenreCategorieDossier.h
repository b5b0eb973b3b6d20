#pragma once
// The category of an incident file and of the objects that files may have:
// behaviour, health, social, miscellaneous, internship, or none.
#include <cstdint>

#include "platform/TypeInfo.h"

enum TypeGenreCategorieDossier : uint8_t { CD_Comportement, CD_Sante, CD_Social, CD_Divers, CD_Stage, CD_Aucun };
MK_TYPEINFO_ENUMERATION(TypeGenreCategorieDossier, u"CD_Comportement", u"CD_Sante", u"CD_Social", u"CD_Divers",
                        u"CD_Stage", u"CD_Aucun");
