#include "domain/ServiceTrv_AppreciationAnnuelle.h"

#include "datacore/ListeProxiesServicesInvocables.h"

namespace ServiceTrv_AppreciationAnnuelle {

void ServiceAppreciationAnnuelle(TListeProxiesServicesInvocables* AListe,
                                 IPtr<IServiceAppreciationAnnuelle>& AService) {
  AService.reset();
  AService = ServicesInvocables::Service<IServiceAppreciationAnnuelle>(AListe);
}

}  // namespace ServiceTrv_AppreciationAnnuelle
