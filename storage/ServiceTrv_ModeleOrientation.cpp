#include "storage/ServiceTrv_ModeleOrientation.h"

#include "datacore/ListeProxiesServicesInvocables.h"

namespace ServiceTrv_ModeleOrientation {

void ServiceModeleOrientation(TListeProxiesServicesInvocables* AListe, IPtr<IServiceModeleOrientation>& AService) {
  AService.reset();
  AService = ServicesInvocables::Service<IServiceModeleOrientation>(AListe);
}

}  // namespace ServiceTrv_ModeleOrientation
