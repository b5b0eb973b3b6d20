#include "storage/ServiceTrv_Ville.h"

#include "datacore/ListeProxiesServicesInvocables.h"

namespace ServiceTrv_Ville {

void ServiceVille(TListeProxiesServicesInvocables* AListe, IPtr<IServiceVille>& AService) {
  AService.reset();
  AService = ServicesInvocables::Service<IServiceVille>(AListe);
}

}  // namespace ServiceTrv_Ville
