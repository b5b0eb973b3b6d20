#include "storage/ServiceTrv_Contrat.h"

#include "datacore/ListeProxiesServicesInvocables.h"

namespace ServiceTrv_Contrat {

void ServiceContrat(TListeProxiesServicesInvocables* AListe, IPtr<IServiceContrat>& AService) {
  AService.reset();
  AService = ServicesInvocables::Service<IServiceContrat>(AListe);
}

}  // namespace ServiceTrv_Contrat
