#include "storage/ServiceTrv_Eleve.h"

#include "datacore/ListeProxiesServicesInvocables.h"

namespace ServiceTrv_Eleve {

void ServiceEleve(TListeProxiesServicesInvocables* AListe, IPtr<IServiceEleve>& AService) {
  AService.reset();
  AService = ServicesInvocables::Service<IServiceEleve>(AListe);
}

}  // namespace ServiceTrv_Eleve
