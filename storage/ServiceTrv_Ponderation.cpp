#include "storage/ServiceTrv_Ponderation.h"

#include "datacore/ListeProxiesServicesInvocables.h"

namespace ServiceTrv_Ponderation {

void ServicePonderation(TListeProxiesServicesInvocables* AListe, IPtr<IServicePonderation>& AService) {
  AService.reset();
  AService = ServicesInvocables::Service<IServicePonderation>(AListe);
}

}  // namespace ServiceTrv_Ponderation
