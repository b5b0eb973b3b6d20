#include "storage/ServiceTrv_TypeDeStage.h"

#include "datacore/ListeProxiesServicesInvocables.h"

namespace ServiceTrv_TypeDeStage {

void ServiceTypeDeStage(TListeProxiesServicesInvocables* AListe, IPtr<IServiceTypeDeStage>& AService) {
  AService.reset();
  AService = ServicesInvocables::Service<IServiceTypeDeStage>(AListe);
}

}  // namespace ServiceTrv_TypeDeStage
