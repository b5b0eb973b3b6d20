#include "storage/ServiceTrv_Etablissement.h"

#include "datacore/ListeProxiesServicesInvocables.h"

namespace ServiceTrv_Etablissement {

void ServiceEtablissement(TListeProxiesServicesInvocables* AListe, IPtr<IServiceEtablissement>& AService) {
  AService.reset();
  AService = ServicesInvocables::Service<IServiceEtablissement>(AListe);
}

}  // namespace ServiceTrv_Etablissement
