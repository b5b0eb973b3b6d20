#include "storage/ServiceTrv_Statut.h"

#include "datacore/ListeProxiesServicesInvocables.h"

namespace ServiceTrv_Statut {

void ServiceStatut(TListeProxiesServicesInvocables* AListe, IPtr<IServiceStatut>& AService) {
  IPtr<IInterface> proxy = AListe->GetProxy(IServiceStatut::IID);
  AService = InterfaceComme<IServiceStatut>(proxy);
}

}  // namespace ServiceTrv_Statut
