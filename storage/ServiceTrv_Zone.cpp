#include "storage/ServiceTrv_Zone.h"

#include "datacore/ListeProxiesServicesInvocables.h"

namespace ServiceTrv_Zone {

void ServiceZone(TListeProxiesServicesInvocables* AListe, IPtr<IServiceZone>& AService) {
  AService.reset();
  AService = ServicesInvocables::Service<IServiceZone>(AListe);
}

}  // namespace ServiceTrv_Zone
