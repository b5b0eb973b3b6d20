#include "storage/ServiceTrv_Statut.h"

#include "datacore/ListeProxiesServicesInvocables.h"

namespace ServiceTrv_Statut {

void ServiceStatut(TListeProxiesServicesInvocables* AListe, IPtr<IServiceStatut>& AService) {
  AService.reset();
  AService = ServicesInvocables::Service<IServiceStatut>(AListe);
}

}  // namespace ServiceTrv_Statut
