#include "storage/ServiceTrv_MaquetteReleve.h"

#include "datacore/ListeProxiesServicesInvocables.h"

namespace ServiceTrv_MaquetteReleve {

void ServiceMaquetteReleve(TListeProxiesServicesInvocables* AListe, IPtr<IServiceMaquetteReleve>& AService) {
  AService.reset();
  AService = ServicesInvocables::Service<IServiceMaquetteReleve>(AListe);
}

}  // namespace ServiceTrv_MaquetteReleve
