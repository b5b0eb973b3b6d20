#include "storage/ServiceTrv_Entete.h"

#include "datacore/ListeProxiesServicesInvocables.h"

namespace ServiceTrv_Entete {

void ServiceEntete(TListeProxiesServicesInvocables* AListe, IPtr<IServiceEntete>& AService) {
  AService.reset();
  AService = ServicesInvocables::Service<IServiceEntete>(AListe);
}

}  // namespace ServiceTrv_Entete
