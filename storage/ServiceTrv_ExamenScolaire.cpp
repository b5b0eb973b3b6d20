#include "storage/ServiceTrv_ExamenScolaire.h"

#include "datacore/ListeProxiesServicesInvocables.h"

namespace ServiceTrv_ExamenScolaire {

void ServiceExamenScolaire(TListeProxiesServicesInvocables* AListe, IPtr<IServiceExamenScolaire>& AService) {
  AService.reset();
  AService = ServicesInvocables::Service<IServiceExamenScolaire>(AListe);
}

}  // namespace ServiceTrv_ExamenScolaire
