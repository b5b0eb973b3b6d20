#include "storage/ServiceTrv_Groupe.h"

#include "datacore/ListeProxiesServicesInvocables.h"

namespace ServiceTrv_Groupe {

void ServiceGroupe(TListeProxiesServicesInvocables* AListe, IPtr<IServiceGroupe>& AService) {
  AService.reset();
  AService = ServicesInvocables::Service<IServiceGroupe>(AListe);
}

}  // namespace ServiceTrv_Groupe
