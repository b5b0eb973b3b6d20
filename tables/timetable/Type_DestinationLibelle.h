#pragma once
// Where a label is shown: on screen or in printouts. Display flags of names
// (the grid's sequences) are kept once per destination.
#include <cstdint>

#include "platform/TypeInfo.h"

enum TypeDestinationLibelle : uint8_t { PourEcran, PourImpression };
MK_TYPEINFO_ENUMERATION(TypeDestinationLibelle, u"PourEcran", u"PourImpression");
