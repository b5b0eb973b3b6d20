#include "storage/ServiceTrv_Responsable.h"

#include "datacore/ListeProxiesServicesInvocables.h"

namespace ServiceTrv_Responsable {

void ServiceResponsable(TListeProxiesServicesInvocables* AListe, IPtr<IServiceResponsable>& AService) {
  AService.reset();
  AService = ServicesInvocables::Service<IServiceResponsable>(AListe);
}

}  // namespace ServiceTrv_Responsable
