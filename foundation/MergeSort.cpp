#include "foundation/MergeSortImpl.h"

#include "foundation/RessourcesFondation.h"
#include "platform/Exceptions.h"

int32_t LongueurMinimaleRun(int32_t ALongueur) {
  int32_t decale = 0;
  while (ALongueur >= kMergeSortLongueurMinimaleFusion) {
    decale |= ALongueur & 1;
    ALongueur >>= 1;
  }
  return ALongueur + decale;
}

void LeverErreurMergeSort(TErreurMergeSort AErreur) {
  switch (AErreur) {
    case TErreurMergeSort::DebutApresFin:
      throw Exception(u"fromIndex > toIndex");
    case TErreurMergeSort::DebutNegatif:
      throw Exception(u"fromIndex < 0");
    case TErreurMergeSort::FinApresLongueur:
      throw Exception(u"toIndex > arrayLen");
    case TErreurMergeSort::ContratViole:
      throw Exception(u"Comparison method violates its general contract!");
    case TErreurMergeSort::ComparaisonNonAssignee:
      break;
  }
  throw EArgumentException(LoadResString(rsComparaisonNonAssignee));
}

template class TMergeSort<uint32_t>;
template class TMergeSort<TObject*>;
