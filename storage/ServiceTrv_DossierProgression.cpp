#include "storage/ServiceTrv_DossierProgression.h"

#include "datacore/ListeProxiesServicesInvocables.h"

namespace ServiceTrv_DossierProgression {

void ServiceDossierProgression(TListeProxiesServicesInvocables* AListe, IPtr<IServiceDossierProgression>& AService) {
  AService.reset();
  AService = ServicesInvocables::Service<IServiceDossierProgression>(AListe);
}

}  // namespace ServiceTrv_DossierProgression
