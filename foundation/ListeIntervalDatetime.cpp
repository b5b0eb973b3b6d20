#include "foundation/ListeIntervalDatetime.h"

#include "foundation/ComparaisonElements.h"
#include "foundation/TypeListeImpl.h"

// Intervals are equal when both dates are; they sort by start date.
template <>
struct TComparaisonElements<TypeIntervalDatetime> {
  static bool Egal(const TypeIntervalDatetime& A1, const TypeIntervalDatetime& A2) noexcept {
    return TComparaisonElements<double>::Egal(A1.DateDebut, A2.DateDebut) &&
           TComparaisonElements<double>::Egal(A1.DateFin, A2.DateFin);
  }
  static int32_t Comparer(const TypeIntervalDatetime& A1, const TypeIntervalDatetime& A2) noexcept {
    return TComparaisonElements<double>::Comparer(A1.DateDebut, A2.DateDebut);
  }
};

template class TypeListe<TypeIntervalDatetime>;

void TypeListeIntervalDatetime::Fusionner(TypeListeIntervalDatetime& AResultat) const {
  if (Count() <= 1) {
    AResultat.Copier(*this);
    return;
  }
  TypeListeIntervalDatetime tries;
  tries.Copier(*this);
  tries.Trier(nullptr);
  AResultat.Vider();
  int32_t i = 0;
  while (i < tries.Count()) {
    TypeIntervalDatetime courant = tries.ElementDirect(i++);
    while (i < tries.Count() && tries.ElementDirect(i).DateDebut - 1 <= courant.DateFin) {
      if (tries.ElementDirect(i).DateFin > courant.DateFin) courant.DateFin = tries.ElementDirect(i).DateFin;
      ++i;
    }
    AResultat.Ajouter(courant);
  }
}
