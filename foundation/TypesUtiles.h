#pragma once
// Small conversions between the program's value types.
#include <cstdint>

#include "platform/TableauDynamique.h"

// A new array of the same length and contents.
TCardinalDynArray TableauCardinaux(TOpenArray<uint32_t> AValeurs);
