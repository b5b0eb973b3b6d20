#include "storage/ServiceTrv_Alternance.h"

#include "datacore/ListeProxiesServicesInvocables.h"

namespace ServiceTrv_Alternance {

void ServiceAlternance(TListeProxiesServicesInvocables* AListe, IPtr<IServiceAlternance>& AService) {
  AService.reset();
  AService = ServicesInvocables::Service<IServiceAlternance>(AListe);
}

}  // namespace ServiceTrv_Alternance
