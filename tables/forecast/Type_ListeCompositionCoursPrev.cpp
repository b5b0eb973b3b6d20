#include "tables/forecast/Type_ListeCompositionCoursPrev.h"

#include "foundation/ComparaisonElements.h"
#include "foundation/TypeListeImpl.h"

bool Type_ListeCompositionCoursPrev::EstMemeGenre(const TypeCompositionCoursPrev& A1,
                                                   const TypeCompositionCoursPrev& A2) {
  return TypeDuree::EstEgale(A1.DureeCours, A2.DureeCours) && A1.Quinzaine == A2.Quinzaine &&
         A1.Dedoublement == A2.Dedoublement;
}

// Searches and equality of lists compare whole compositions, lessons count
// included; without a comparison a list sorts by duration, then weekly before
// fortnightly, whole class before split, then by number of lessons.
template <>
struct TComparaisonElements<TypeCompositionCoursPrev> {
  static bool Egal(const TypeCompositionCoursPrev& A1, const TypeCompositionCoursPrev& A2) noexcept {
    return A1.NombreCours == A2.NombreCours && Type_ListeCompositionCoursPrev::EstMemeGenre(A1, A2);
  }
  static int32_t Comparer(const TypeCompositionCoursPrev& A1, const TypeCompositionCoursPrev& A2) noexcept {
    const int32_t duree = TComparerDuree::ComparerDurees(A1.DureeCours, A2.DureeCours);
    if (duree != 0) return duree;
    if (A1.Quinzaine != A2.Quinzaine) return A1.Quinzaine ? 1 : -1;
    if (A1.Dedoublement != A2.Dedoublement) return A1.Dedoublement ? 1 : -1;
    if (A1.NombreCours != A2.NombreCours) return A1.NombreCours < A2.NombreCours ? -1 : 1;
    return 0;
  }
};

template class TypeListe<TypeCompositionCoursPrev>;
