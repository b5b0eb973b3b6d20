#include "storage/ServiceTrv_LibelleCours.h"

#include "datacore/ListeProxiesServicesInvocables.h"

namespace ServiceTrv_LibelleCours {

void ServiceLibelleCours(TListeProxiesServicesInvocables* AListe, IPtr<IServiceLibelleCours>& AService) {
  AService.reset();
  AService = ServicesInvocables::Service<IServiceLibelleCours>(AListe);
}

}  // namespace ServiceTrv_LibelleCours
