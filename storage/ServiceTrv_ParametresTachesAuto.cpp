#include "storage/ServiceTrv_ParametresTachesAuto.h"

#include "datacore/ListeProxiesServicesInvocables.h"

namespace ServiceTrv_ParametresTachesAuto {

void ServiceParametresTachesAuto(TListeProxiesServicesInvocables* AListe,
                                 IPtr<IServiceParametresTachesAuto>& AService) {
  AService.reset();
  AService = ServicesInvocables::Service<IServiceParametresTachesAuto>(AListe);
}

}  // namespace ServiceTrv_ParametresTachesAuto
