#include "storage/ServiceTrv_PeriodeNotation.h"

#include "datacore/ListeProxiesServicesInvocables.h"

namespace ServiceTrv_PeriodeNotation {

void ServicePeriodeNotation(TListeProxiesServicesInvocables* AListe, IPtr<IServicePeriodeNotation>& AService) {
  AService.reset();
  AService = ServicesInvocables::Service<IServicePeriodeNotation>(AListe);
}

}  // namespace ServiceTrv_PeriodeNotation
