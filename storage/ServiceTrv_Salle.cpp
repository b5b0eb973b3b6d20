#include "storage/ServiceTrv_Salle.h"

#include "datacore/ListeProxiesServicesInvocables.h"

namespace ServiceTrv_Salle {

void ServiceSalle(TListeProxiesServicesInvocables* AListe, IPtr<IServiceSalle>& AService) {
  IPtr<IInterface> proxy = AListe->GetProxy(IServiceSalle::IID);
  AService = InterfaceComme<IServiceSalle>(proxy);
}

}  // namespace ServiceTrv_Salle
