#include "storage/ServiceTrv_InspecteurPedagogique.h"

#include "datacore/ListeProxiesServicesInvocables.h"

namespace ServiceTrv_InspecteurPedagogique {

void ServiceInspecteurPedagogique(TListeProxiesServicesInvocables* AListe, IPtr<IServiceInspecteurPedagogique>& AService) {
  AService.reset();
  AService = ServicesInvocables::Service<IServiceInspecteurPedagogique>(AListe);
}

}  // namespace ServiceTrv_InspecteurPedagogique
