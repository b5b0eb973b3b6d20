#include "storage/ServiceTrv_Departement.h"

#include "datacore/ListeProxiesServicesInvocables.h"

namespace ServiceTrv_Departement {

void ServiceDepartement(TListeProxiesServicesInvocables* AListe, IPtr<IServiceDepartement>& AService) {
  AService.reset();
  AService = ServicesInvocables::Service<IServiceDepartement>(AListe);
}

}  // namespace ServiceTrv_Departement
