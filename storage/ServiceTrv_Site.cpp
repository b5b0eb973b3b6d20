#include "storage/ServiceTrv_Site.h"

#include "datacore/ListeProxiesServicesInvocables.h"

namespace ServiceTrv_Site {

void ServiceSite(TListeProxiesServicesInvocables* AListe, IPtr<IServiceSite>& AService) {
  AService.reset();
  AService = ServicesInvocables::Service<IServiceSite>(AListe);
}

}  // namespace ServiceTrv_Site
