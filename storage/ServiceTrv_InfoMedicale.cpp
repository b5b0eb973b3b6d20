#include "storage/ServiceTrv_InfoMedicale.h"

#include "datacore/ListeProxiesServicesInvocables.h"

namespace ServiceTrv_InfoMedicale {

void ServiceInfoMedicale(TListeProxiesServicesInvocables* AListe, IPtr<IServiceInfoMedicale>& AService) {
  AService.reset();
  AService = ServicesInvocables::Service<IServiceInfoMedicale>(AListe);
}

}  // namespace ServiceTrv_InfoMedicale
