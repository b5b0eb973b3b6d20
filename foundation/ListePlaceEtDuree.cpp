#include "foundation/ListePlaceEtDuree.h"

#include "foundation/ComparaisonElements.h"
#include "foundation/TypeListeImpl.h"

template <>
struct TComparaisonElements<TypePlaceEtDuree> {
  static bool Egal(const TypePlaceEtDuree& A1, const TypePlaceEtDuree& A2) noexcept {
    return A1.Place == A2.Place && A1.Duree == A2.Duree && A1.Periode == A2.Periode && A1.Domaine == A2.Domaine;
  }
  static int32_t Comparer(const TypePlaceEtDuree& A1, const TypePlaceEtDuree& A2) noexcept {
    if (A1.Place != A2.Place) return A1.Place < A2.Place ? -1 : 1;
    if (A1.Duree != A2.Duree) return A1.Duree < A2.Duree ? -1 : 1;
    if (A1.Periode != A2.Periode) return A1.Periode < A2.Periode ? -1 : 1;
    return TComparerDomaine::ComparerDomaines(A1.Domaine, A2.Domaine);
  }
};

template class TypeListe<TypePlaceEtDuree>;
