#pragma once
// The sixteen colours of the EGA palette, as TColor ($BBGGRR: red in the low
// byte), in the palette's order. The partitions of a class take their
// colours from it.
#include <cstdint>

#include "platform/Graphiques.h"

inline constexpr int32_t cNombreCouleursEGA = 16;

inline constexpr TColor CouleursEGA[cNombreCouleursEGA] = {
    0x000000, 0x800000, 0x008000, 0xFFFF00, 0x0000FF, 0x800080, 0x000080, 0xC0C0C0,
    0x808080, 0xFF0000, 0x00FF00, 0xFFFF80, 0x8080FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF,
};
