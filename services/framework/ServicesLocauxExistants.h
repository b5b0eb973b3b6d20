#pragma once
// Every local service of the program on one list over one base, for those
// who serve a base with the program's own services (the simulated main
// server, the tests, the benches): the product's local registry's services
// (services/registry, in its order and with its check that no interface is
// registered twice), then the external-file service that a base with only
// local services adds over its registry. Each service registers itself as
// it always does (its interfaces, their masks and registration forms). Main
// thread only.
#include "datacore/ListeProxiesServicesInvocables.h"

class TBaseXi;
class TNetBase;

namespace ServicesLocauxExistants {

// Creates them on AListe, over the school base object ABase and its
// persistent base ANetBase (kept by plain pointer: the list is emptied
// before the base closes).
void Creer(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

}  // namespace ServicesLocauxExistants
