#include "storage/ServiceTrv_ConvocationConseil.h"

#include "datacore/ListeProxiesServicesInvocables.h"

namespace ServiceTrv_ConvocationConseil {

void ServiceConvocationConseil(TListeProxiesServicesInvocables* AListe, IPtr<IServiceConvocationConseil>& AService) {
  AService.reset();
  AService = ServicesInvocables::Service<IServiceConvocationConseil>(AListe);
}

}  // namespace ServiceTrv_ConvocationConseil
