#pragma once
// The kind of a homework: to learn or to do. G0_Tous is no kind, and the
// answer for a homework that does not exist.
#include <cstdint>

#include "platform/TypeInfo.h"

enum TypeGenreTravailAFaire : uint8_t { G0_Tous, G1_AApprendre, G2_AFaire };
MK_TYPEINFO_ENUMERATION(TypeGenreTravailAFaire, u"G0_Tous", u"G1_AApprendre", u"G2_AFaire");
