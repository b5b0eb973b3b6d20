#pragma once
// The lists of medical items of the current base that the families' pages
// offer. Main thread only.
#include "foundation/TypeListe.h"

namespace VlmInfoMedicale {

// The items of that kind whose label is not empty, in the order of the
// index on (kind, label); empty without a current base.
TypeListeCardinal ListeAllergies();
TypeListeCardinal ListeRestrictions();

}  // namespace VlmInfoMedicale
