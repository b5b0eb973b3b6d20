#include "domain/ServiceTrv_ParametresGrille.h"

#include "datacore/ListeProxiesServicesInvocables.h"

namespace ServiceTrv_ParametresGrille {

void ServiceParametresGrille(TListeProxiesServicesInvocables* AListe, IPtr<IServiceParametresGrille>& AService) {
  AService.reset();
  AService = ServicesInvocables::Service<IServiceParametresGrille>(AListe);
}

}  // namespace ServiceTrv_ParametresGrille
