#include "storage/ServiceTrv_MotifAbsenceRessource.h"

#include "datacore/ListeProxiesServicesInvocables.h"

namespace ServiceTrv_MotifAbsenceRessource {

void ServiceMotifAbsenceRessource(TListeProxiesServicesInvocables* AListe,
                                  IPtr<IServiceMotifAbsenceRessource>& AService) {
  AService.reset();
  AService = ServicesInvocables::Service<IServiceMotifAbsenceRessource>(AListe);
}

}  // namespace ServiceTrv_MotifAbsenceRessource
