#pragma once
// What the photos service answers about several people at once: one flag per
// number asked, True when that person has a photo file.
#include <vector>

#include "platform/Boolean.h"
#include "platform/TypeInfo.h"

using TBooleanDynArray = std::vector<Boolean>;
MK_TYPEINFO_TABLEAU_DYNAMIQUE(TBooleanDynArray, &TypeInfo_Boolean);
