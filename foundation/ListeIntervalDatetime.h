#pragma once
// Date intervals and their value list. The list sorts by start date when no
// comparison is given, and merges overlapping or adjacent intervals (an
// interval that starts at the latest the day after the previous one ends).
#include <cstdint>

#include "foundation/TypeListe.h"
#include "platform/DateHeure.h"

struct TypeIntervalDatetime {
  TDateTime DateDebut = 0;
  TDateTime DateFin = 0;

  // No order between the two dates is enforced.
  static TypeIntervalDatetime Create(TDateTime ADebut, TDateTime AFin) { return TypeIntervalDatetime{ADebut, AFin}; }
  void Initialiser() {
    DateDebut = 0;
    DateFin = 0;
  }
};
static_assert(sizeof(TypeIntervalDatetime) == 16);

using TIntervalDatetimeDynArray = TDynArray<TypeIntervalDatetime>;

extern template class TypeListe<TypeIntervalDatetime>;

class TypeListeIntervalDatetime : public TypeListe<TypeIntervalDatetime> {
 public:
  // AResultat, emptied first, receives the intervals sorted by start date,
  // each absorbing the following ones while they start at the latest the day
  // after its end (its end becoming the larger end). A list of one interval
  // or none is copied as it is.
  void Fusionner(TypeListeIntervalDatetime& AResultat) const;
};
