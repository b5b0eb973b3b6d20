#include "storage/ServiceTrv_NiveauDAcquisition.h"

#include "datacore/ListeProxiesServicesInvocables.h"

namespace ServiceTrv_NiveauDAcquisition {

void ServiceNiveauDAcquisition(TListeProxiesServicesInvocables* AListe, IPtr<IServiceNiveauDAcquisition>& AService) {
  AService.reset();
  AService = ServicesInvocables::Service<IServiceNiveauDAcquisition>(AListe);
}

}  // namespace ServiceTrv_NiveauDAcquisition
