#include "domain/ServiceTrv_JeuCoefficient.h"

#include "datacore/ListeProxiesServicesInvocables.h"

namespace ServiceTrv_JeuCoefficient {

void ServiceJeuCoefficient(TListeProxiesServicesInvocables* AListe, IPtr<IServiceJeuCoefficient>& AService) {
  AService.reset();
  AService = ServicesInvocables::Service<IServiceJeuCoefficient>(AListe);
}

}  // namespace ServiceTrv_JeuCoefficient
