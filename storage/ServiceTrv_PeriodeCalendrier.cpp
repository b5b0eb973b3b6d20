#include "storage/ServiceTrv_PeriodeCalendrier.h"

#include "datacore/ListeProxiesServicesInvocables.h"

namespace ServiceTrv_PeriodeCalendrier {

void ServicePeriodeCalendrier(TListeProxiesServicesInvocables* AListe, IPtr<IServicePeriodeCalendrier>& AService) {
  AService.reset();
  AService = ServicesInvocables::Service<IServicePeriodeCalendrier>(AListe);
}

}  // namespace ServiceTrv_PeriodeCalendrier
