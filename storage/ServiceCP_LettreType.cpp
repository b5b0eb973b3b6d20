#include "storage/ServiceCP_LettreType.h"

#include "datacore/ListeProxiesServicesInvocables.h"

namespace ServiceCP_LettreType {

void ServiceLettreTypeCP(TListeProxiesServicesInvocables* AListe, IPtr<IServiceLettreTypeCP>& AService) {
  AService.reset();
  AService = ServicesInvocables::Service<IServiceLettreTypeCP>(AListe);
}

}  // namespace ServiceCP_LettreType
