#include "storage/ServiceTrv_Salle.h"

#include "datacore/ListeProxiesServicesInvocables.h"

namespace ServiceTrv_Salle {

void ServiceSalle(TListeProxiesServicesInvocables* AListe, IPtr<IServiceSalle>& AService) {
  AService.reset();
  AService = ServicesInvocables::Service<IServiceSalle>(AListe);
}

}  // namespace ServiceTrv_Salle
