#include "storage/ServiceTrv_Filiere.h"

#include "datacore/ListeProxiesServicesInvocables.h"

namespace ServiceTrv_Filiere {

void ServiceFiliere(TListeProxiesServicesInvocables* AListe, IPtr<IServiceFiliere>& AService) {
  AService.reset();
  AService = ServicesInvocables::Service<IServiceFiliere>(AListe);
}

}  // namespace ServiceTrv_Filiere
