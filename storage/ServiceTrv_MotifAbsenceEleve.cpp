#include "storage/ServiceTrv_MotifAbsenceEleve.h"

#include "datacore/ListeProxiesServicesInvocables.h"

namespace ServiceTrv_MotifAbsenceEleve {

void ServiceMotifAbsenceEleve(TListeProxiesServicesInvocables* AListe, IPtr<IServiceMotifAbsenceEleve>& AService) {
  AService.reset();
  AService = ServicesInvocables::Service<IServiceMotifAbsenceEleve>(AListe);
}

}  // namespace ServiceTrv_MotifAbsenceEleve
