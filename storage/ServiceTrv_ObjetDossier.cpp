#include "storage/ServiceTrv_ObjetDossier.h"

#include "datacore/ListeProxiesServicesInvocables.h"

namespace ServiceTrv_ObjetDossier {

void ServiceObjetDossier(TListeProxiesServicesInvocables* AListe, IPtr<IServiceObjetDossier>& AService) {
  AService.reset();
  AService = ServicesInvocables::Service<IServiceObjetDossier>(AListe);
}

}  // namespace ServiceTrv_ObjetDossier
