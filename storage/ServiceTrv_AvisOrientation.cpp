#include "storage/ServiceTrv_AvisOrientation.h"

#include "datacore/ListeProxiesServicesInvocables.h"

namespace ServiceTrv_AvisOrientation {

void ServiceAvisOrientation(TListeProxiesServicesInvocables* AListe, IPtr<IServiceAvisOrientation>& AService) {
  AService.reset();
  AService = ServicesInvocables::Service<IServiceAvisOrientation>(AListe);
}

}  // namespace ServiceTrv_AvisOrientation
