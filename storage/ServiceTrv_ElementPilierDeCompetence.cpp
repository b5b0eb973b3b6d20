#include "storage/ServiceTrv_ElementPilierDeCompetence.h"

#include "datacore/ListeProxiesServicesInvocables.h"

namespace ServiceTrv_ElementPilierDeCompetence {

void ServiceElementPilierDeCompetence(TListeProxiesServicesInvocables* AListe, IPtr<IServiceElementPilierDeCompetence>& AService) {
  AService.reset();
  AService = ServicesInvocables::Service<IServiceElementPilierDeCompetence>(AListe);
}

}  // namespace ServiceTrv_ElementPilierDeCompetence
