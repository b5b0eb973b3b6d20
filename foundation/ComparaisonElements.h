#pragma once
// How the value lists and sets compare their elements: Egal for searches and
// equality, Comparer (<0, 0, >0) for the sorted sets and for sorting without a
// comparison method. Numbers compare by value (cardinals as unsigned 32-bit
// numbers), object references by identity (ordered by address), texts by
// their UTF-16 code units. A unit that declares a list or a set of its own
// record type specialises TComparaisonElements for it before instantiating
// the template.
#include <cmath>
#include <cstdint>

#include "platform/Chaines.h"
#include "platform/Texte.h"

class TObject;

template <class T>
struct TComparaisonElements;

template <class T>
struct TComparaisonElementsOrdonnes {
  static bool Egal(const T& A1, const T& A2) noexcept { return A1 == A2; }
  static int32_t Comparer(const T& A1, const T& A2) noexcept { return A1 < A2 ? -1 : (A2 < A1 ? 1 : 0); }
};

template <>
struct TComparaisonElements<uint32_t> : TComparaisonElementsOrdonnes<uint32_t> {};
template <>
struct TComparaisonElements<int32_t> : TComparaisonElementsOrdonnes<int32_t> {};

// Dates and other reals compare exactly. NaN ("no value") is equal to itself
// and sorts before every number, so that a set holding it keeps its order.
template <>
struct TComparaisonElements<double> {
  static bool Egal(double A1, double A2) noexcept { return A1 == A2 || (std::isnan(A1) && std::isnan(A2)); }
  static int32_t Comparer(double A1, double A2) noexcept {
    const bool nan1 = std::isnan(A1), nan2 = std::isnan(A2);
    if (nan1 || nan2) return nan1 == nan2 ? 0 : (nan1 ? -1 : 1);
    return A1 < A2 ? -1 : (A2 < A1 ? 1 : 0);
  }
};

template <>
struct TComparaisonElements<TObject*> {
  static bool Egal(const TObject* A1, const TObject* A2) noexcept { return A1 == A2; }
  static int32_t Comparer(const TObject* A1, const TObject* A2) noexcept {
    const uintptr_t adresse1 = reinterpret_cast<uintptr_t>(A1), adresse2 = reinterpret_cast<uintptr_t>(A2);
    return adresse1 < adresse2 ? -1 : (adresse1 > adresse2 ? 1 : 0);
  }
};

template <>
struct TComparaisonElements<Chaine> {
  static bool Egal(const Chaine& A1, const Chaine& A2) noexcept { return A1 == A2; }
  static int32_t Comparer(const Chaine& A1, const Chaine& A2) { return CompareStr(A1, A2); }
};
