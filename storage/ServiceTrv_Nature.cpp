#include "storage/ServiceTrv_Nature.h"

#include "datacore/ListeProxiesServicesInvocables.h"

namespace ServiceTrv_Nature {

void ServiceNature(TListeProxiesServicesInvocables* AListe, IPtr<IServiceNature>& AService) {
  AService.reset();
  AService = ServicesInvocables::Service<IServiceNature>(AListe);
}

}  // namespace ServiceTrv_Nature
