#pragma once
// The distribution country of an installation: its per-country defaults
// (Type_ParametresCalculateur) follow it.
#include <cstdint>

#include "platform/TypeInfo.h"

enum TypeInfoBasePaysDistribution : uint8_t {
  IBP_FRANCE,
  IBP_ITALIE,
  IBP_BELGIQUE,
  IBP_SUISSE,
  IBP_PAYSBAS,
  IBP_ALLEMAGNE,
  IBP_ANGLETERRE,
  IBP_MAROC
};
MK_TYPEINFO_ENUMERATION(TypeInfoBasePaysDistribution, u"IBP_FRANCE", u"IBP_ITALIE", u"IBP_BELGIQUE", u"IBP_SUISSE",
                        u"IBP_PAYSBAS", u"IBP_ALLEMAGNE", u"IBP_ANGLETERRE", u"IBP_MAROC");
