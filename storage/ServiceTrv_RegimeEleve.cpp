#include "storage/ServiceTrv_RegimeEleve.h"

#include "datacore/ListeProxiesServicesInvocables.h"

namespace ServiceTrv_RegimeEleve {

void ServiceRegimeEleve(TListeProxiesServicesInvocables* AListe, IPtr<IServiceRegimeEleve>& AService) {
  AService.reset();
  AService = ServicesInvocables::Service<IServiceRegimeEleve>(AListe);
}

}  // namespace ServiceTrv_RegimeEleve
