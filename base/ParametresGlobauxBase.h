#pragma once
// The program's settings kept per base number, beside the base object: the
// period choice of the base and, per marking kind, the period that the
// marking screens and computations start from (1 the year, 2 the first
// period, 3 the second, 4 the third term). An old parameters file of the
// grades product fills them; the entry of a base number lives as long as the
// program. Main thread only.
#include <array>
#include <cstdint>

struct TypeParametresGlobauxBase {
  // The old records kept nine marking kinds, more than the program knows now:
  // every one is kept as read.
  static constexpr int32_t cNombreGenresNotation = 9;

  // Byte 9 of the old record.
  uint8_t ChoixPeriode = 0;
  // Bytes 12 to 47 of the old record: one cardinal per marking kind.
  std::array<uint32_t, cNombreGenresNotation> ChoixParNotation{};

  // AOctets: the little-endian cardinals of the kinds from APremierGenre
  // on; ANombreOctets is a multiple of 4 that stays within the nine kinds
  // (an assertion otherwise).
  void SetChoixParNotationDepuisOctets(int32_t APremierGenre, const uint8_t* AOctets, int32_t ANombreOctets);
  // The value of an old header word: its low byte when the word is not 0,
  // else 2 (the first period).
  void SetChoixPeriodeDepuisMot(uint16_t AMot);
};

namespace ParametresGlobauxBase {
// The entry of ANumeroBase, made on first use (all 0); ERangeError for a
// negative number.
TypeParametresGlobauxBase& DeBase(int32_t ANumeroBase);
}  // namespace ParametresGlobauxBase
