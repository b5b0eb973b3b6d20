#include "storage/ServiceTrv_ParametresConfiguration.h"

#include "datacore/ListeProxiesServicesInvocables.h"

namespace ServiceTrv_ParametresConfiguration {

void ServiceParametresConfiguration(TListeProxiesServicesInvocables* AListe,
                                    IPtr<IServiceParametresConfiguration>& AService) {
  AService.reset();
  AService = ServicesInvocables::Service<IServiceParametresConfiguration>(AListe);
}

}  // namespace ServiceTrv_ParametresConfiguration
