#include "storage/ServiceTrv_LibelleCours.h"

#include "datacore/ListeProxiesServicesInvocables.h"

namespace ServiceTrv_LibelleCours {

void ServiceLibelleCours(TListeProxiesServicesInvocables* AListe, IPtr<IServiceLibelleCours>& AService) {
  // A base without a list of services has none registered: the same refusal.
  const TListeProxiesServicesInvocables vide;
  IPtr<IInterface> proxy = (AListe != nullptr ? AListe : &vide)->GetProxy(IServiceLibelleCours::IID);
  AService = InterfaceComme<IServiceLibelleCours>(proxy);
}

}  // namespace ServiceTrv_LibelleCours
