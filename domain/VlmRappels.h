#pragma once
// Callbacks of the walks (VlmOutilsBase.h) that several domain routines
// share. What a callback needs it captures, so the closure records that
// the walks of the suite pass with their callbacks are the callables
// themselves here. Main thread only.
#include <cstdint>

#include "domain/VlmOutilsBase.h"

namespace VlmRappels {

// Stops the walk at the first item: an existence test.
TypeFonctionParcours ArreterAuPremier();
// Counts the items in ACompteur (never stops the walk).
TypeFonctionParcours Compter(int32_t& ACompteur);

}  // namespace VlmRappels
