#include "storage/ServiceTrv_ModeleTravailAFaire.h"

#include "datacore/ListeProxiesServicesInvocables.h"

namespace ServiceTrv_ModeleTravailAFaire {

void ServiceModeleTravailAFaire(TListeProxiesServicesInvocables* AListe, IPtr<IServiceModeleTravailAFaire>& AService) {
  AService.reset();
  AService = ServicesInvocables::Service<IServiceModeleTravailAFaire>(AListe);
}

}  // namespace ServiceTrv_ModeleTravailAFaire
