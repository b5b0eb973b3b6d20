#pragma once
// What the value lists and the sorted sets share about their storage: the
// growth rule and the forward iterator.
#include <cstdint>

#include "platform/TableauDynamique.h"

// The storage length after growth from ACount items: 8 below 8 items, else
// half as much again (8, 12, 18, 27, 40...).
constexpr int32_t NouvelleCapacite(int32_t ACount) noexcept { return ACount < 8 ? 8 : ACount + ACount / 2; }

// The forward iterator. It holds its own reference to the storage and the
// count at the time it was made, so it walks the items as they were then,
// whatever the list or set does meanwhile.
template <class T>
struct TIterateurFwdTableau {
  TDynArray<T> FItems;
  int32_t FLimIndex = 0;
  int32_t FIndexCourant = 0;

  bool EstValide() const noexcept { return FIndexCourant != FLimIndex; }
  // The current item, then advances. Past the end raises ERangeError.
  T Suivant() {
    if (FIndexCourant < 0 || FIndexCourant >= FLimIndex) LeverErreurVerificationEtendue();
    return FItems[FIndexCourant++];
  }
};
