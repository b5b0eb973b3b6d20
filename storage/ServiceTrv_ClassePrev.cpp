#include "storage/ServiceTrv_ClassePrev.h"

#include "datacore/ListeProxiesServicesInvocables.h"

namespace ServiceTrv_ClassePrev {

void ServiceClassePrev(TListeProxiesServicesInvocables* AListe, IPtr<IServiceClassePrev>& AService) {
  AService.reset();
  AService = ServicesInvocables::Service<IServiceClassePrev>(AListe);
}

}  // namespace ServiceTrv_ClassePrev
