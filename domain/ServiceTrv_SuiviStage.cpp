#include "domain/ServiceTrv_SuiviStage.h"

#include "datacore/ListeProxiesServicesInvocables.h"

namespace ServiceTrv_SuiviStage {

void ServiceSuiviStage(TListeProxiesServicesInvocables* AListe, IPtr<IServiceSuiviStage>& AService) {
  AService.reset();
  AService = ServicesInvocables::Service<IServiceSuiviStage>(AListe);
}

}  // namespace ServiceTrv_SuiviStage
