#include "storage/ServiceTrv_Palier.h"

#include "datacore/ListeProxiesServicesInvocables.h"

namespace ServiceTrv_Palier {

void ServicePalier(TListeProxiesServicesInvocables* AListe, IPtr<IServicePalier>& AService) {
  AService.reset();
  AService = ServicesInvocables::Service<IServicePalier>(AListe);
}

}  // namespace ServiceTrv_Palier
