#include "storage/ServiceTrv_Coordonnees.h"

#include "datacore/ListeProxiesServicesInvocables.h"

namespace ServiceTrv_Coordonnees {

void ServiceCoordonnees(TListeProxiesServicesInvocables* AListe, IPtr<IServiceCoordonnees>& AService) {
  AService.reset();
  AService = ServicesInvocables::Service<IServiceCoordonnees>(AListe);
}

}  // namespace ServiceTrv_Coordonnees
