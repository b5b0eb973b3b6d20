#include "storage/ServiceTrv_PeriodeCalendrier.h"

#include "datacore/ListeProxiesServicesInvocables.h"

namespace ServiceTrv_PeriodeCalendrier {

void ServicePeriodeCalendrier(TListeProxiesServicesInvocables* AListe, IPtr<IServicePeriodeCalendrier>& AService) {
  // A base without a list of services has none registered: the same refusal.
  const TListeProxiesServicesInvocables vide;
  IPtr<IInterface> proxy = (AListe != nullptr ? AListe : &vide)->GetProxy(IServicePeriodeCalendrier::IID);
  AService = InterfaceComme<IServicePeriodeCalendrier>(proxy);
}

}  // namespace ServiceTrv_PeriodeCalendrier
