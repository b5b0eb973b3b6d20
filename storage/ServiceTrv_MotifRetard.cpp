#include "storage/ServiceTrv_MotifRetard.h"

#include "datacore/ListeProxiesServicesInvocables.h"

namespace ServiceTrv_MotifRetard {

void ServiceMotifRetard(TListeProxiesServicesInvocables* AListe, IPtr<IServiceMotifRetard>& AService) {
  AService.reset();
  AService = ServicesInvocables::Service<IServiceMotifRetard>(AListe);
}

}  // namespace ServiceTrv_MotifRetard
