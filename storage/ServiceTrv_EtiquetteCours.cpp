#include "storage/ServiceTrv_EtiquetteCours.h"

#include "datacore/ListeProxiesServicesInvocables.h"

namespace ServiceTrv_EtiquetteCours {

void ServiceEtiquetteCours(TListeProxiesServicesInvocables* AListe, IPtr<IServiceEtiquetteCours>& AService) {
  IPtr<IInterface> proxy = AListe->GetProxy(IServiceEtiquetteCours::IID);
  AService = InterfaceComme<IServiceEtiquetteCours>(proxy);
}

}  // namespace ServiceTrv_EtiquetteCours
