#include "storage/ServiceTrv_Authentifiant.h"

#include "datacore/ListeProxiesServicesInvocables.h"

namespace ServiceTrv_Authentifiant {

void ServiceAuthentifiant(TListeProxiesServicesInvocables* AListe, IPtr<IServiceAuthentifiant>& AService) {
  AService.reset();
  AService = ServicesInvocables::Service<IServiceAuthentifiant>(AListe);
}

}  // namespace ServiceTrv_Authentifiant
