#include "storage/ServiceTrv_ParametresBrevet.h"

#include "datacore/ListeProxiesServicesInvocables.h"

namespace ServiceTrv_ParametresBrevet {

void ServiceParametresBrevet(TListeProxiesServicesInvocables* AListe, IPtr<IServiceParametresBrevet>& AService) {
  AService.reset();
  AService = ServicesInvocables::Service<IServiceParametresBrevet>(AListe);
}

}  // namespace ServiceTrv_ParametresBrevet
