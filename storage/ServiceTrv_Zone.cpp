#include "storage/ServiceTrv_Zone.h"

#include "datacore/ListeProxiesServicesInvocables.h"

namespace ServiceTrv_Zone {

void ServiceZone(TListeProxiesServicesInvocables* AListe, IPtr<IServiceZone>& AService) {
  IPtr<IInterface> proxy = AListe->GetProxy(IServiceZone::IID);
  AService = InterfaceComme<IServiceZone>(proxy);
}

}  // namespace ServiceTrv_Zone
