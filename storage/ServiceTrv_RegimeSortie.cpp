#include "storage/ServiceTrv_RegimeSortie.h"

#include "datacore/ListeProxiesServicesInvocables.h"

namespace ServiceTrv_RegimeSortie {

void ServiceRegimeSortie(TListeProxiesServicesInvocables* AListe, IPtr<IServiceRegimeSortie>& AService) {
  AService.reset();
  AService = ServicesInvocables::Service<IServiceRegimeSortie>(AListe);
}

}  // namespace ServiceTrv_RegimeSortie
