#include "storage/ServiceTrv_EtiquetteCours.h"

#include "datacore/ListeProxiesServicesInvocables.h"

namespace ServiceTrv_EtiquetteCours {

void ServiceEtiquetteCours(TListeProxiesServicesInvocables* AListe, IPtr<IServiceEtiquetteCours>& AService) {
  AService.reset();
  AService = ServicesInvocables::Service<IServiceEtiquetteCours>(AListe);
}

}  // namespace ServiceTrv_EtiquetteCours
