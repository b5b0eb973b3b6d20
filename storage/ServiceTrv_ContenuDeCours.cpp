#include "storage/ServiceTrv_ContenuDeCours.h"

#include "datacore/ListeProxiesServicesInvocables.h"

namespace ServiceTrv_ContenuDeCours {

void ServiceContenuDeCours(TListeProxiesServicesInvocables* AListe, IPtr<IServiceContenuDeCours>& AService) {
  AService.reset();
  AService = ServicesInvocables::Service<IServiceContenuDeCours>(AListe);
}

}  // namespace ServiceTrv_ContenuDeCours
