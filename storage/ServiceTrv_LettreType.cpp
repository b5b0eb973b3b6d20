#include "storage/ServiceTrv_LettreType.h"

#include "datacore/ListeProxiesServicesInvocables.h"

namespace ServiceTrv_LettreType {

void ServiceLettreType(TListeProxiesServicesInvocables* AListe, IPtr<IServiceLettreType>& AService) {
  AService.reset();
  AService = ServicesInvocables::Service<IServiceLettreType>(AListe);
}

}  // namespace ServiceTrv_LettreType
