#include "storage/ServiceTrv_ParametresCalculateur.h"

#include "datacore/ListeProxiesServicesInvocables.h"

namespace ServiceTrv_ParametresCalculateur {

void ServiceParametresCalculateur(TListeProxiesServicesInvocables* AListe,
                                  IPtr<IServiceParametresCalculateur>& AService) {
  IPtr<IInterface> proxy = AListe->GetProxy(IServiceParametresCalculateur::IID);
  AService = InterfaceComme<IServiceParametresCalculateur>(proxy);
}

}  // namespace ServiceTrv_ParametresCalculateur
