#include "storage/ServiceTrv_AutorisationPersonnel.h"

#include "datacore/ListeProxiesServicesInvocables.h"

namespace ServiceTrv_AutorisationPersonnel {

void ServiceAutorisationPersonnel(TListeProxiesServicesInvocables* AListe,
                                  IPtr<IServiceAutorisationPersonnel>& AService) {
  AService.reset();
  AService = ServicesInvocables::Service<IServiceAutorisationPersonnel>(AListe);
}

}  // namespace ServiceTrv_AutorisationPersonnel
