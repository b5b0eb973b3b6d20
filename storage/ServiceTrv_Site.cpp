#include "storage/ServiceTrv_Site.h"

#include "datacore/ListeProxiesServicesInvocables.h"

namespace ServiceTrv_Site {

void ServiceSite(TListeProxiesServicesInvocables* AListe, IPtr<IServiceSite>& AService) {
  IPtr<IInterface> proxy = AListe->GetProxy(IServiceSite::IID);
  AService = InterfaceComme<IServiceSite>(proxy);
}

}  // namespace ServiceTrv_Site
