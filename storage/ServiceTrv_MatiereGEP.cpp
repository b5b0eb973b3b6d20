#include "storage/ServiceTrv_MatiereGEP.h"

#include "datacore/ListeProxiesServicesInvocables.h"

namespace ServiceTrv_MatiereGEP {

void ServiceMatiereGEP(TListeProxiesServicesInvocables* AListe, IPtr<IServiceMatiereGEP>& AService) {
  AService.reset();
  AService = ServicesInvocables::Service<IServiceMatiereGEP>(AListe);
}

}  // namespace ServiceTrv_MatiereGEP
