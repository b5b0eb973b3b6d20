#pragma once
// What the pillar service's callers share besides its interface: the
// exception it raises for a bad order.
#include "foundation/ExceptionSerialisable.h"

// Raised by the pillar service when it is given an order below 1 other
// than -99; it crosses service replies and is raised again on the calling
// side.
MK_DECLARER_EXCEPTION_SERIALISABLE(EOrdrePlusPetitQueUn, EExceptionSerialisable);

namespace ServiceTrv_PilierDeCompetence {
// Declares the meta-information of EOrdrePlusPetitQueUn, so that the
// exception can be re-created from a reply; run once at start (a second call
// changes nothing).
void DeclarerExceptions();
}  // namespace ServiceTrv_PilierDeCompetence
