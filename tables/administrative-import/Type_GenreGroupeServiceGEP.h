#pragma once
// Whether the group taught by a service of the administrative import is one
// of the import's divisions or one of its groups. The base associates
// EstUneDivisionGEP with the imported divisions and EstUnGroupeGEP with the
// imported groups, so that the service's group number is checked in the right
// table.
#include <cstdint>

#include "platform/TypeInfo.h"

enum TypeGenreGroupeServiceGEP : uint8_t { EstUneDivisionGEP, EstUnGroupeGEP };
MK_TYPEINFO_ENUMERATION(TypeGenreGroupeServiceGEP, u"EstUneDivisionGEP", u"EstUnGroupeGEP");
