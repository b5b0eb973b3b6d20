#include "storage/ServiceTrv_Ponderation.h"

#include "datacore/ListeProxiesServicesInvocables.h"

namespace ServiceTrv_Ponderation {

void ServicePonderation(TListeProxiesServicesInvocables* AListe, IPtr<IServicePonderation>& AService) {
  IPtr<IInterface> proxy = AListe->GetProxy(IServicePonderation::IID);
  AService = InterfaceComme<IServicePonderation>(proxy);
}

}  // namespace ServiceTrv_Ponderation
