#include "foundation/Comparable.h"

MK_DEFINIR_CLASSE(TCustomComparable, TObjetInterfacable, nullptr)

bool TCustomComparable::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TCustomComparable, IComparable>(this, AIID, AObj) ||
         TObjetInterfacable::ChercherInterface(AIID, AObj);
}

namespace {

// A direct cast, without counting: an object free-when-unreferenced that the
// caller holds by address alone would be freed by the release of a counted
// lookup.
IComparable* Comparable(TObject* AObjet) { return dynamic_cast<IComparable*>(AObjet); }

}  // namespace

TypeResultatComparaison TCustomComparable::Comparer(TObject* AObjet1, TObject* AObjet2, int32_t AMode) {
  if (IComparable* comparable = Comparable(AObjet1)) return comparable->CompareTo(AObjet2, AMode);
  if (IComparable* comparable = Comparable(AObjet2))
    return static_cast<TypeResultatComparaison>(-comparable->CompareTo(AObjet1, AMode));
  const auto adresse1 = reinterpret_cast<uintptr_t>(AObjet1);
  const auto adresse2 = reinterpret_cast<uintptr_t>(AObjet2);
  TypeResultatComparaison resultat = adresse1 < adresse2 ? -1 : (adresse1 > adresse2 ? 1 : 0);
  if (AMode == 1) resultat = static_cast<TypeResultatComparaison>(-resultat);
  return resultat;
}
