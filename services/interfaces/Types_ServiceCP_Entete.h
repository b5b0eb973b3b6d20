#pragma once
// The logo of a header as the header services receive it: the image's
// bytes, empty for none (the stored row keeps the same form).
#include <cstdint>
#include <vector>

#include "platform/TypeInfo.h"

using TByteDynArray = std::vector<uint8_t>;
MK_TYPEINFO_TABLEAU_DYNAMIQUE(TByteDynArray, &TypeInfo_Byte);
