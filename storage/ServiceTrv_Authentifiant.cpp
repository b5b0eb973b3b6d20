#include "storage/ServiceTrv_Authentifiant.h"

#include "datacore/ListeProxiesServicesInvocables.h"

namespace ServiceTrv_Authentifiant {

void ServiceAuthentifiant(TListeProxiesServicesInvocables* AListe, IPtr<IServiceAuthentifiant>& AService) {
  // A base without a list of services has none registered: the same refusal.
  const TListeProxiesServicesInvocables vide;
  IPtr<IInterface> proxy = (AListe != nullptr ? AListe : &vide)->GetProxy(IServiceAuthentifiant::IID);
  AService = InterfaceComme<IServiceAuthentifiant>(proxy);
}

}  // namespace ServiceTrv_Authentifiant
