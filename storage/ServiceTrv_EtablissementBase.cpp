#include "storage/ServiceTrv_EtablissementBase.h"

#include "datacore/ListeProxiesServicesInvocables.h"

namespace ServiceTrv_EtablissementBase {

void ServiceEtablissementBase(TListeProxiesServicesInvocables* AListe, IPtr<IServiceEtablissementBase>& AService) {
  AService.reset();
  AService = ServicesInvocables::Service<IServiceEtablissementBase>(AListe);
}

}  // namespace ServiceTrv_EtablissementBase
