#pragma once
// The rule by which a partition and its class parts were generated: none, one
// part per subject (the part's generation value is then the subject's
// number), halves, one third and two thirds, girls and boys, other. The base
// associates only the subject rule with a table (the subjects), so that the
// generation value of a part is checked as a reference for that rule alone.
#include <cstdint>

#include "platform/TypeInfo.h"

enum TypeGenreGenerationAutomatiquePartie : uint8_t {
  GAPAucun,
  GAPMatiere,
  GAPDedoublement,
  GAPUnTiersDeuxTiers,
  GAPFillesGarcons,
  GAPAutre,
};
MK_TYPEINFO_ENUMERATION(TypeGenreGenerationAutomatiquePartie, u"GAPAucun", u"GAPMatiere", u"GAPDedoublement",
                        u"GAPUnTiersDeuxTiers", u"GAPFillesGarcons", u"GAPAutre");
