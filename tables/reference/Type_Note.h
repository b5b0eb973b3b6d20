#pragma once
// TypeNote: a mark, a coefficient or a scale as a fixed-point word with two
// decimals: the whole part in the high byte, the hundredths (0 to 99) in the
// low byte, so that 20.00 is 5120 (0x1400) and 1.00 is 256. Marks also use
// bit 15 as their sign; coefficients and scales read the word without a
// sign. The word is stored and sent as it is.
//
// Only the building and the reading of the two parts live here so far; the
// special codes, the long form and the arithmetic of marks come with the
// teaching tables.
#include <cstdint>

using TypeNote = uint16_t;

namespace Type_Note {

// The word shifted right by 8 bits: for a short word the whole high byte,
// bit 15 included.
constexpr uint32_t PartieEntiere(uint32_t ANote) { return ANote >> 8; }
// The low byte.
constexpr uint8_t Centiemes(uint32_t ANote) { return static_cast<uint8_t>(ANote & 0xFF); }
// Hundredths + 256 x whole part, kept to 16 bits.
constexpr TypeNote ConstruireNote(uint8_t APartieEntiere, uint8_t ACentiemes) {
  return static_cast<TypeNote>(ACentiemes + 256u * APartieEntiere);
}

}  // namespace Type_Note
