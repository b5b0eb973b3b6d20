#include "domain/ServiceTrv_Cours.h"

#include "datacore/ListeProxiesServicesInvocables.h"

namespace ServiceTrv_Cours {

void ServiceCours(TListeProxiesServicesInvocables* AListe, IPtr<IServiceCours>& AService) {
  AService.reset();
  AService = ServicesInvocables::Service<IServiceCours>(AListe);
}

}  // namespace ServiceTrv_Cours
