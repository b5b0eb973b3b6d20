#include "domain/ServiceTrv_FamilleGenerique.h"

#include "datacore/ListeProxiesServicesInvocables.h"

namespace ServiceTrv_FamilleGenerique {

void ServiceFamilleGenerique(TListeProxiesServicesInvocables* AListe, IPtr<IServiceFamilleGenerique>& AService) {
  AService.reset();
  AService = ServicesInvocables::Service<IServiceFamilleGenerique>(AListe);
}

}  // namespace ServiceTrv_FamilleGenerique
