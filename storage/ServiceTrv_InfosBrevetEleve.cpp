#include "storage/ServiceTrv_InfosBrevetEleve.h"

#include "datacore/ListeProxiesServicesInvocables.h"

namespace ServiceTrv_InfosBrevetEleve {

void ServiceInfosBrevetEleve(TListeProxiesServicesInvocables* AListe, IPtr<IServiceInfosBrevetEleve>& AService) {
  AService.reset();
  AService = ServicesInvocables::Service<IServiceInfosBrevetEleve>(AListe);
}

}  // namespace ServiceTrv_InfosBrevetEleve
