#pragma once
// The kind of a sanction: warning, reprimand, temporary or definitive
// exclusion, another exclusion, exclusion from boarding or from the canteen,
// or another sanction.
#include <cstdint>

#include "platform/TypeInfo.h"

enum TypeGenreSanction : uint8_t {
  GS_Avertissement,
  GS_Blame,
  GS_ExclusionTemporaire,
  GS_ExclusionDefinitive,
  GS_Autre_Exclusion,
  GS_ExclusionInternat,
  GS_ExclusionDP,
  GS_Autre_Sanction
};
MK_TYPEINFO_ENUMERATION(TypeGenreSanction, u"GS_Avertissement", u"GS_Blame", u"GS_ExclusionTemporaire",
                        u"GS_ExclusionDefinitive", u"GS_Autre_Exclusion", u"GS_ExclusionInternat", u"GS_ExclusionDP",
                        u"GS_Autre_Sanction");
