#pragma once
// TMethodesSetOf: the conversions of a set type of up to 32 elements to and
// from the unsigned 32-bit bit image in which sets are stored and sent
// (element ordinal n is bit n), keeping only the bits the set's element type
// can hold. The mask is computed once, on first use, from the type
// information of the set's elements: every bit from the lowest to the highest
// ordinal of an enumeration, all 32 bits for any other element type.
//   class TMethodesX : public TMethodesSetOf<TypeX, &TypeInfo_TypeX> {};
// Callable from any thread (the mask is a function-local constant).
#include <cstdint>

#include "foundation/ClasseFinalisable.h"
#include "platform/TypeInfo.h"

// The mask of the elements of a set type described by ATypeInfoEnsemble.
uint32_t MasqueElementsEnsemble(const TTypeInfo& ATypeInfoEnsemble);

template <class TSet, const TTypeInfo* ATypeInfoEnsemble>
class TMethodesSetOf : public TClasseNonInstanciable {
  static_assert(TSet::kMin == 0 && TSet::kTaille <= 4, "une image de 32 bits tient les éléments 0 à 31");

 public:
  static uint32_t Masque() {
    static const uint32_t masque = MasqueElementsEnsemble(*ATypeInfoEnsemble);
    return masque;
  }
  // True when AValeur has no bit outside the mask.
  static bool CheckValue(uint32_t AValeur) { return (AValeur & ~Masque()) == 0; }
  static uint32_t EnsembleEnCardinal(const TSet& AEnsemble) {
    uint32_t valeur = 0;
    for (int i = 0; i < TSet::kTaille; ++i) valeur |= static_cast<uint32_t>(AEnsemble.FOctets[i]) << (8 * i);
    return valeur & Masque();
  }
  static TSet CardinalEnEnsemble(uint32_t AValeur) {
    const uint32_t valeur = AValeur & Masque();
    TSet ensemble;
    for (int i = 0; i < TSet::kTaille; ++i) ensemble.FOctets[i] = static_cast<uint8_t>(valeur >> (8 * i));
    return ensemble;
  }
};
