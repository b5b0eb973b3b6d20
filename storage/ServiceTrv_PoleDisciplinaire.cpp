#include "storage/ServiceTrv_PoleDisciplinaire.h"

#include "datacore/ListeProxiesServicesInvocables.h"

namespace ServiceTrv_PoleDisciplinaire {

void ServicePoleDisciplinaire(TListeProxiesServicesInvocables* AListe, IPtr<IServicePoleDisciplinaire>& AService) {
  AService.reset();
  AService = ServicesInvocables::Service<IServicePoleDisciplinaire>(AListe);
}

}  // namespace ServiceTrv_PoleDisciplinaire
