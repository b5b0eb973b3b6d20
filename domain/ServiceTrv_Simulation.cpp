#include "domain/ServiceTrv_Simulation.h"

#include "datacore/ListeProxiesServicesInvocables.h"

namespace ServiceTrv_Simulation {

void ServiceSimulation(TListeProxiesServicesInvocables* AListe, IPtr<IServiceSimulation>& AService) {
  AService.reset();
  AService = ServicesInvocables::Service<IServiceSimulation>(AListe);
}

}  // namespace ServiceTrv_Simulation
