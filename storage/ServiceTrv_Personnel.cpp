#include "storage/ServiceTrv_Personnel.h"

#include "datacore/ListeProxiesServicesInvocables.h"

namespace ServiceTrv_Personnel {

void ServicePersonnel(TListeProxiesServicesInvocables* AListe, IPtr<IServicePersonnel>& AService) {
  AService.reset();
  AService = ServicesInvocables::Service<IServicePersonnel>(AListe);
}

}  // namespace ServiceTrv_Personnel
