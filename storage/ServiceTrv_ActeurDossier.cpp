#include "storage/ServiceTrv_ActeurDossier.h"

#include "datacore/ListeProxiesServicesInvocables.h"

namespace ServiceTrv_ActeurDossier {

void ServiceActeurDossier(TListeProxiesServicesInvocables* AListe, IPtr<IServiceActeurDossier>& AService) {
  AService.reset();
  AService = ServicesInvocables::Service<IServiceActeurDossier>(AListe);
}

}  // namespace ServiceTrv_ActeurDossier
