#pragma once
// The value list of places and durations. Two elements are equal when their
// place, length, period and weeks (1 to 52) are; without a comparison the
// list sorts by place, then length, period and weeks.
#include "foundation/TypeListe.h"
#include "foundation/Type_PlaceEtDuree.h"

extern template class TypeListe<TypePlaceEtDuree>;

using TypeListePlaceEtDuree = TypeListe<TypePlaceEtDuree>;
