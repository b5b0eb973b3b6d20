#include "storage/ServiceTrv_PrecisionDroit.h"

#include "datacore/ListeProxiesServicesInvocables.h"

namespace ServiceTrv_PrecisionDroit {

void ServicePrecisionDroit(TListeProxiesServicesInvocables* AListe, IPtr<IServicePrecisionDroit>& AService) {
  AService.reset();
  AService = ServicesInvocables::Service<IServicePrecisionDroit>(AListe);
}

}  // namespace ServiceTrv_PrecisionDroit
