#include "storage/ServiceTrv_Civilite.h"

#include "datacore/ListeProxiesServicesInvocables.h"

namespace ServiceTrv_Civilite {

void ServiceCivilite(TListeProxiesServicesInvocables* AListe, IPtr<IServiceCivilite>& AService) {
  AService.reset();
  AService = ServicesInvocables::Service<IServiceCivilite>(AListe);
}

}  // namespace ServiceTrv_Civilite
