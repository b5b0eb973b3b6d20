#pragma once
// The two kinds of composition row of the administrative import's divisions
// and groups: a division and one of its parts (tgr_ClassePartie, the "group"
// side being a division), or a group and a division that composes it
// (tgr_GroupeComposante, the "group" side being a group). The base associates
// the first with the imported divisions and the second with the imported
// groups.
#include <cstdint>

#include "platform/TypeInfo.h"

enum TypeGenreRelationRessourceGEP : uint8_t { tgr_ClassePartie, tgr_GroupeComposante };
MK_TYPEINFO_ENUMERATION(TypeGenreRelationRessourceGEP, u"tgr_ClassePartie", u"tgr_GroupeComposante");
