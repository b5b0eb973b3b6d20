#include "tables/common/LongSet.h"

#include <bit>

#include "platform/Conversions.h"
#include "platform/Exceptions.h"
#include "platform/Format.h"
#include "tables/common/RessourcesTablesReference.h"

MK_DEFINIR_CLASSE(TMethodesBitSet, TClasseNonInstanciable, nullptr)

namespace {

constexpr uint32_t MasqueBit(uint16_t ABit) { return uint32_t{1} << (ABit % 32); }

}  // namespace

int32_t TMethodesBitSet::NombreMots(int32_t ASize) {
  if (ASize < 1) return 0;
  return static_cast<int32_t>((static_cast<int64_t>(ASize) + 31) >> 5);
}

void TMethodesBitSet::Clear(uint32_t* ASet, int32_t ASize) {
  const int32_t mots = NombreMots(ASize);
  for (int32_t i = 0; i < mots; ++i) ASet[i] = 0;
}

bool TMethodesBitSet::IsEmpty(const uint32_t* ASet, int32_t ASize) {
  const int32_t mots = NombreMots(ASize);
  for (int32_t i = 0; i < mots; ++i)
    if (ASet[i] != 0) return false;
  return true;
}

void TMethodesBitSet::Fill(uint16_t AFirstBit, uint16_t ALastBit, uint32_t* ASet, int32_t ASize) {
  // The set is the caller's array: a bit past its last word would be written
  // into someone else's memory.
  const int32_t mots = NombreMots(ASize);
  if (ALastBit >= AFirstBit && ALastBit / 32 >= mots)
    throw ERangeError(Format(LoadResString(rsBitHorsEnsemble), {static_cast<int>(ALastBit), ASize}));
  Clear(ASet, ASize);
  if (ALastBit < AFirstBit) return;
  for (uint32_t bit = AFirstBit; bit <= ALastBit; ++bit) ASet[bit / 32] |= uint32_t{1} << (bit % 32);
}

void TMethodesBitSet::IncludeBit(uint16_t ABit, uint32_t* ASet) { ASet[ABit / 32] |= MasqueBit(ABit); }

void TMethodesBitSet::ExcludeBit(uint16_t ABit, uint32_t* ASet) { ASet[ABit / 32] &= ~MasqueBit(ABit); }

void TMethodesBitSet::IncludeOrExcludeBit(bool AInclude, uint16_t ABit, uint32_t* ASet) {
  if (AInclude)
    IncludeBit(ABit, ASet);
  else
    ExcludeBit(ABit, ASet);
}

void TMethodesBitSet::DoUnionWith(const uint32_t* ASetA, int32_t ASize, uint32_t* AResult, const uint32_t* ASetB) {
  const int32_t mots = NombreMots(ASize);
  for (int32_t i = 0; i < mots; ++i) {
    const uint32_t a = ASetA[i];
    const uint32_t b = ASetB[i];
    AResult[i] = a | b;
  }
}

void TMethodesBitSet::SubstractWith(const uint32_t* ASetA, int32_t ASize, uint32_t* AResult, const uint32_t* ASetB) {
  const int32_t mots = NombreMots(ASize);
  for (int32_t i = 0; i < mots; ++i) {
    const uint32_t a = ASetA[i];
    const uint32_t b = ASetB[i];
    AResult[i] = a & ~b;
  }
}

void TMethodesBitSet::DoIntersectionWith(const uint32_t* ASetA, int32_t ASize, uint32_t* AResult,
                                         const uint32_t* ASetB) {
  const int32_t mots = NombreMots(ASize);
  for (int32_t i = 0; i < mots; ++i) {
    const uint32_t a = ASetA[i];
    const uint32_t b = ASetB[i];
    AResult[i] = a & b;
  }
}

bool TMethodesBitSet::IntersectWith(const uint32_t* ASetA, int32_t ASize, const uint32_t* ASetB) {
  const int32_t mots = NombreMots(ASize);
  for (int32_t i = 0; i < mots; ++i)
    if ((ASetA[i] & ASetB[i]) != 0) return true;
  return false;
}

void TMethodesBitSet::DoXORWith(const uint32_t* ASetA, int32_t ASize, uint32_t* AResult, const uint32_t* ASetB) {
  const int32_t mots = NombreMots(ASize);
  for (int32_t i = 0; i < mots; ++i) {
    const uint32_t a = ASetA[i];
    const uint32_t b = ASetB[i];
    AResult[i] = a ^ b;
  }
}

bool TMethodesBitSet::BitIsIncluded(uint16_t ABit, const uint32_t* ASet) {
  return (ASet[ABit / 32] & MasqueBit(ABit)) != 0;
}

bool TMethodesBitSet::IsEqualTo(const uint32_t* ASetA, int32_t ASize, const uint32_t* ASetB) {
  const int32_t mots = NombreMots(ASize);
  for (int32_t i = 0; i < mots; ++i)
    if (ASetA[i] != ASetB[i]) return false;
  return true;
}

bool TMethodesBitSet::IsSubsetOf(const uint32_t* ASetA, int32_t ASize, const uint32_t* ASetB) {
  const int32_t mots = NombreMots(ASize);
  for (int32_t i = 0; i < mots; ++i)
    if ((ASetA[i] & ~ASetB[i]) != 0) return false;
  return true;
}

int32_t TMethodesBitSet::FirstBit(const uint32_t* ASet, int32_t AIndexDernierMot) {
  for (int32_t i = 0; i <= AIndexDernierMot; ++i)
    if (ASet[i] != 0) return i * 32 + std::countr_zero(ASet[i]);
  return 0;
}

int32_t TMethodesBitSet::LastBit(const uint32_t* ASet, int32_t AIndexDernierMot) {
  for (int32_t i = AIndexDernierMot; i >= 0; --i)
    if (ASet[i] != 0) return i * 32 + 31 - std::countl_zero(ASet[i]);
  return 0;
}

int32_t TMethodesBitSet::BitCount(const uint32_t* ASet, int32_t ASize) {
  const int32_t mots = NombreMots(ASize);
  int32_t nombre = 0;
  for (int32_t i = 0; i < mots; ++i) nombre += std::popcount(ASet[i]);
  return nombre;
}

Chaine TMethodesBitSet::TraceDebug(const BitSet& ABitSet) {
  Chaine texte;
  int32_t longueur = 0;
  // Bit 32 stands outside the set, so that a run reaching bit 31 ends there.
  for (int32_t j = 0; j <= 32; ++j) {
    if (j < 32 && ABitSet.Contient(static_cast<TypeBitSetInterval>(j))) {
      ++longueur;
      continue;
    }
    if (longueur >= 1) {
      if (!texte.empty()) texte += u",";
      if (longueur > 1) texte += IntToStr(j - longueur) + u"..";
      texte += IntToStr(j - 1);
    }
    longueur = 0;
  }
  return u"[" + texte + u"]";
}

uint32_t TMethodesBitSet::BitSetEnCardinal(const BitSet& ABitSet) {
  uint32_t valeur = 0;
  for (int i = 0; i < BitSet::kTaille; ++i) valeur |= static_cast<uint32_t>(ABitSet.FOctets[i]) << (8 * i);
  return valeur;
}

BitSet TMethodesBitSet::CardinalEnBitSet(uint32_t AValeur) {
  BitSet ensemble;
  for (int i = 0; i < BitSet::kTaille; ++i) ensemble.FOctets[i] = static_cast<uint8_t>(AValeur >> (8 * i));
  return ensemble;
}
