#include "storage/ServiceTrv_ParametresCalculateur.h"

#include "datacore/ListeProxiesServicesInvocables.h"

namespace ServiceTrv_ParametresCalculateur {

void ServiceParametresCalculateur(TListeProxiesServicesInvocables* AListe,
                                  IPtr<IServiceParametresCalculateur>& AService) {
  AService.reset();
  AService = ServicesInvocables::Service<IServiceParametresCalculateur>(AListe);
}

}  // namespace ServiceTrv_ParametresCalculateur
