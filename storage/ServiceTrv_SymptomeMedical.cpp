#include "storage/ServiceTrv_SymptomeMedical.h"

#include "datacore/ListeProxiesServicesInvocables.h"

namespace ServiceTrv_SymptomeMedical {

void ServiceSymptomeMedical(TListeProxiesServicesInvocables* AListe, IPtr<IServiceSymptomeMedical>& AService) {
  AService.reset();
  AService = ServicesInvocables::Service<IServiceSymptomeMedical>(AListe);
}

}  // namespace ServiceTrv_SymptomeMedical
