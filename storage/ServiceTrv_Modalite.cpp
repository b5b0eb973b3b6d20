#include "storage/ServiceTrv_Modalite.h"

#include "datacore/ListeProxiesServicesInvocables.h"

namespace ServiceTrv_Modalite {

void ServiceModalite(TListeProxiesServicesInvocables* AListe, IPtr<IServiceModalite>& AService) {
  AService.reset();
  AService = ServicesInvocables::Service<IServiceModalite>(AListe);
}

}  // namespace ServiceTrv_Modalite
