#pragma once
// Numeric helpers shared by the whole program: additions and products that
// saturate instead of overflowing (the largest value of a width and its
// opposite stand for plus and minus infinity), rounding of reals by mode, primes, bit
// counts, floor division, and the program's two checksums, CRC-16 and CRC-32
// (the versioned names of the web client's files are built on CRC-32).
#include <cstdint>

#include "platform/Texte.h"

enum TypeArrondi : uint8_t { ArrondiParDefaut, ArrondiAuPlusProche, ArrondiParExces };

// Class-level operations only. Infinities: 32767 and -32767 in 16 bits,
// 2147483647 and -2147483647 (not -2147483648) in 32 bits.
class TMethodesMathematique {
 public:
  TMethodesMathematique() = delete;

  // Saturating addition. An infinite AResultat stays; an infinite AIncrement
  // is stored; a sum past plus infinity becomes plus infinity; a sum at or
  // below minus infinity becomes minus infinity + 1. Answers True when the
  // result is minus infinity or the sum fell through the bottom.
  static bool IncrementerSansDebordement(int16_t& AResultat, int16_t AIncrement);
  static bool IncrementerSansDebordement(int32_t& AResultat, int32_t AIncrement);
  // The same, except that an infinite increment wins even over an infinite
  // AResultat.
  static bool DebordeSurAjout(int16_t& AResultat, int16_t AIncrement);

  // AVal1 x AVal2, or the infinity of the product's sign when it may not fit.
  static int32_t ProduitSansDebordement(int32_t AVal1, int32_t AVal2);
  // AValeur x AMultiplicateur / AValeur100 in extended precision, truncated
  // toward 0. AValeur100 = 0 raises EZeroDivide (EInvalidOp for 0 / 0); a
  // result outside 32 bits raises ERangeError.
  static int32_t PourcentageValeur(int32_t AValeur, int32_t AMultiplicateur, int32_t AValeur100);
  // 1 counts as prime, 0 does not.
  static bool EstNombrePremier(uint32_t ANombre);
  // The largest integer not above AReel, held between minus and plus
  // infinity; NaN gives plus infinity.
  static int32_t PartieEntiere(double AReel);
  static int32_t ReelEnEntier(TypeArrondi AArrondi, double AReel);
  // The sentinels become the real infinities.
  static double EntierEnReel(int32_t AEntier);

  // CRC-16/ARC: reflected 0x8005, initial value 0, no final XOR.
  static uint32_t Crc16(const void* ABuffer, int32_t ATaille);
  // CRC-32 on the reflected 0x04C11DB7 with initial value 0 and no final
  // XOR, which is not the usual CRC-32: "123456789" gives 0x2DFD2D88.
  static uint32_t Crc32(const void* ABuffer, int32_t ATaille);
  // Over the string's UTF-16 little-endian code units, no terminator.
  static uint32_t Crc32(ChaineVue AChaine);

  // Number of 1 bits in the ATaille (at least 1) bytes of a set.
  static int32_t CompterElements(const void* AEnsemble, int32_t ATaille);
  static void Permuter(int32_t& AVal1, int32_t& AVal2);
  static void Permuter(uint32_t& AVal1, uint32_t& AVal2);
  // Truncated quotient, minus 1 when ANum is negative and the division is
  // not exact: the floor quotient for a positive divisor. ADenom = 0 raises
  // EDivByZero, -2147483648 div -1 raises EIntOverflow.
  static int32_t DivExact(int32_t ANum, int32_t ADenom);
  // Truncated quotient and remainder; when ANum is negative and the
  // remainder is not 0, the quotient decreases by 1 and ADenom is added to
  // the remainder. Same errors as DivExact.
  static void DivModExact(int32_t ANum, int32_t ADenom, int32_t& ADiv, int32_t& AMod);
};

namespace Mathematique {

int32_t NombreBits(uint8_t AOctet);
// The value in single or double precision; a value too large raises
// EOverflow, a value too small to be held raises EUnderflow, instead of an
// infinity or a zero.
float VersSingle(long double AValeur);
double VersDouble(long double AValeur);
// True when ATempsMax is 0 (no limit) or when AMaintenant - ADebut, counted
// modulo 2^32 so that the wrap of the tick counter does no harm, is at most
// ATempsMax.
bool DelaiNonDepasse(uint32_t AMaintenant, uint32_t ADebut, uint32_t ATempsMax);

}  // namespace Mathematique
