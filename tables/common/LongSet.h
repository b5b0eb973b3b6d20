#pragma once
// Long bit sets: sets of small numbers too large for one 32-bit word (the
// places of a week, the places at which a council's participants are
// unavailable), held as a plain array of ceil(N / 32) 32-bit words that the
// owner allocates and frees. Bit i lies in word i div 32 at position i mod 32.
// TMethodesBitSet works on such arrays without allocating and keeps no state;
// bits of the last word above N - 1 take part in the word operations like any
// other. The unit also declares the 32-bit and 8-bit sets of the school layer.
// Callable from any thread on sets that the caller does not share.
#include <cstdint>

#include "foundation/ClasseFinalisable.h"
#include "platform/Ensemble.h"
#include "platform/Texte.h"
#include "platform/TypeInfo.h"

// 0..31.
using TypeBitSetInterval = uint8_t;
inline constexpr TTypeInfo TypeInfo_TypeBitSetInterval{
    .Kind = tkInteger, .Nom = u"TypeBitSetInterval", .Taille = 1, .TypeOrdinal = otUByte, .Min = 0, .Max = 31};
// One 32-bit word.
using BitSet = TEnsemble<TypeBitSetInterval, 0, 31>;
MK_TYPEINFO_ENSEMBLE(BitSet, &TypeInfo_TypeBitSetInterval);

// 0..7.
using TypeBitsInterval = uint8_t;
inline constexpr TTypeInfo TypeInfo_TypeBitsInterval{
    .Kind = tkInteger, .Nom = u"TypeBitsInterval", .Taille = 1, .TypeOrdinal = otUByte, .Min = 0, .Max = 7};
// One byte.
using TypeSmallSet = TEnsemble<TypeBitsInterval, 0, 7>;
MK_TYPEINFO_ENSEMBLE(TypeSmallSet, &TypeInfo_TypeBitsInterval);

static_assert(sizeof(BitSet) == 4 && sizeof(TypeSmallSet) == 1);

// ASize is the set's bit count N (at least 1; a size below 1 touches no
// word). Bit numbers are 16-bit, so a long set holds at most 65,536 bits.
// The result of a binary operation may be one of its operands: each word is
// read from both operands before it is written.
class TMethodesBitSet : public TClasseNonInstanciable {
  MK_CLASSE(TMethodesBitSet);

 public:
  // ceil(ASize / 32): the words of a set of ASize bits.
  static int32_t NombreMots(int32_t ASize);

  static void Clear(uint32_t* ASet, int32_t ASize);
  static bool IsEmpty(const uint32_t* ASet, int32_t ASize);
  // Clears the set, then includes AFirstBit..ALastBit (nothing when
  // ALastBit < AFirstBit). A last bit past the set's last word raises
  // ERangeError before anything is written.
  static void Fill(uint16_t AFirstBit, uint16_t ALastBit, uint32_t* ASet, int32_t ASize);
  static void IncludeBit(uint16_t ABit, uint32_t* ASet);
  static void ExcludeBit(uint16_t ABit, uint32_t* ASet);
  static void IncludeOrExcludeBit(bool AInclude, uint16_t ABit, uint32_t* ASet);
  // AResult = ASetA or ASetB.
  static void DoUnionWith(const uint32_t* ASetA, int32_t ASize, uint32_t* AResult, const uint32_t* ASetB);
  // AResult = ASetA and not ASetB.
  static void SubstractWith(const uint32_t* ASetA, int32_t ASize, uint32_t* AResult, const uint32_t* ASetB);
  // AResult = ASetA and ASetB.
  static void DoIntersectionWith(const uint32_t* ASetA, int32_t ASize, uint32_t* AResult, const uint32_t* ASetB);
  // True when the sets share a bit; stops at the first word that shares one.
  static bool IntersectWith(const uint32_t* ASetA, int32_t ASize, const uint32_t* ASetB);
  // AResult = ASetA xor ASetB.
  static void DoXORWith(const uint32_t* ASetA, int32_t ASize, uint32_t* AResult, const uint32_t* ASetB);
  static bool BitIsIncluded(uint16_t ABit, const uint32_t* ASet);
  static bool IsEqualTo(const uint32_t* ASetA, int32_t ASize, const uint32_t* ASetB);
  // True when no bit of ASetA lies outside ASetB.
  static bool IsSubsetOf(const uint32_t* ASetA, int32_t ASize, const uint32_t* ASetB);
  // The lowest included bit among words 0..AIndexDernierMot; 0 when none is
  // included or when the index is negative (as for a set holding bit 0 only).
  static int32_t FirstBit(const uint32_t* ASet, int32_t AIndexDernierMot);
  // The highest included bit among words AIndexDernierMot down to 0; 0 when
  // none is included.
  static int32_t LastBit(const uint32_t* ASet, int32_t AIndexDernierMot);
  static int32_t BitCount(const uint32_t* ASet, int32_t ASize);

  // "[0..2,5]": runs of two or more bits as "first..last", single bits alone,
  // comma-separated, no blanks; "[]" for the empty set.
  static Chaine TraceDebug(const BitSet& ABitSet);
  static uint32_t BitSetEnCardinal(const BitSet& ABitSet);
  static BitSet CardinalEnBitSet(uint32_t AValeur);
};
