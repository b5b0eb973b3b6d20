#include "storage/ServiceTrv_PilierDeCompetence.h"

#include "datacore/ListeProxiesServicesInvocables.h"

namespace ServiceTrv_PilierDeCompetence {

void ServicePilierDeCompetence(TListeProxiesServicesInvocables* AListe, IPtr<IServicePilierDeCompetence>& AService) {
  AService.reset();
  AService = ServicesInvocables::Service<IServicePilierDeCompetence>(AListe);
}

}  // namespace ServiceTrv_PilierDeCompetence
