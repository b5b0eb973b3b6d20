#include "storage/ServiceTrv_Niveau.h"

#include "datacore/ListeProxiesServicesInvocables.h"

namespace ServiceTrv_Niveau {

void ServiceNiveau(TListeProxiesServicesInvocables* AListe, IPtr<IServiceNiveau>& AService) {
  AService.reset();
  AService = ServicesInvocables::Service<IServiceNiveau>(AListe);
}

}  // namespace ServiceTrv_Niveau
