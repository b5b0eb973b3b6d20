#pragma once
// The stable merge sort (a natural merge sort of the TimSort family) with
// which the data-model core orders the articles of its indexes. Equal
// elements keep their order. It needs no heap allocation for merges of up to
// 256 buffered elements.
//
// Compiled once, in MergeSort.cpp, for the element types below; a unit that
// sorts its own element type includes "foundation/MergeSortImpl.h" in its .cpp
// and instantiates `template class TMergeSort<TElement>;` there.
#include <cstdint>

#include "foundation/MethodeComparaison.h"
#include "platform/TableauDynamique.h"

class TObject;

template <class T>
class TMergeSort {
 public:
  // Sorts the whole array.
  static void Sort(TDynArray<T>& ATableau, TMethodeComparaison<T> AComparaison);
  // Sorts the elements from AIndexDebut up to, not including, AIndexFin.
  // Raises Exception "fromIndex > toIndex", "fromIndex < 0" or
  // "toIndex > arrayLen" (checked in that order) for a bad range, and
  // "Comparison method violates its general contract!" when a merge finds that
  // the comparison is not consistent. An unassigned comparison raises
  // EArgumentException.
  static void SortRange(TDynArray<T>& ATableau, int32_t AIndexDebut, int32_t AIndexFin,
                        TMethodeComparaison<T> AComparaison);
};

// Ranges shorter than this are sorted by binary insertion alone.
constexpr int32_t kMergeSortLongueurMinimaleFusion = 32;

// The minimum run length for a range of ALongueur elements (from 16 to 32
// for ranges of 32 elements or more): ALongueur halved while it is at least
// 32, plus 1 when a 1 bit was shifted out.
int32_t LongueurMinimaleRun(int32_t ALongueur);

extern template class TMergeSort<uint32_t>;
extern template class TMergeSort<TObject*>;
