#include "storage/ServiceTrv_AvisChefDEtablissement.h"

#include "datacore/ListeProxiesServicesInvocables.h"

namespace ServiceTrv_AvisChefDEtablissement {

void ServiceAvisChefDEtablissement(TListeProxiesServicesInvocables* AListe,
                                   IPtr<IServiceAvisChefDEtablissement>& AService) {
  AService.reset();
  AService = ServicesInvocables::Service<IServiceAvisChefDEtablissement>(AListe);
}

}  // namespace ServiceTrv_AvisChefDEtablissement
