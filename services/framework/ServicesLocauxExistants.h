#pragma once
// Every local service of the school base that the program has built so far,
// created on one list over one base: those who serve a base with the
// program's own services (the simulated main server) take them all at once.
// Each service registers itself as it always does (its interfaces, their
// masks and registration forms). Main thread only.
#include "datacore/ListeProxiesServicesInvocables.h"

class TBaseXi;
class TNetBase;

namespace ServicesLocauxExistants {

// Creates them on AListe, over the school base object ABase and its
// persistent base ANetBase (kept by plain pointer: the list is emptied
// before the base closes).
void Creer(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

}  // namespace ServicesLocauxExistants
