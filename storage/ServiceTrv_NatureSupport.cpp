#include "storage/ServiceTrv_NatureSupport.h"

#include "datacore/ListeProxiesServicesInvocables.h"

namespace ServiceTrv_NatureSupport {

void ServiceNatureSupport(TListeProxiesServicesInvocables* AListe, IPtr<IServiceNatureSupport>& AService) {
  AService.reset();
  AService = ServicesInvocables::Service<IServiceNatureSupport>(AListe);
}

}  // namespace ServiceTrv_NatureSupport
