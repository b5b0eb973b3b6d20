#include "storage/ServiceTrv_InspecteurPedagogique.h"

#include "datacore/ListeProxiesServicesInvocables.h"

namespace ServiceTrv_InspecteurPedagogique {

void ServiceInspecteurPedagogique(TListeProxiesServicesInvocables* AListe, IPtr<IServiceInspecteurPedagogique>& AService) {
  // A base without a list of services has none registered: the same refusal.
  const TListeProxiesServicesInvocables vide;
  IPtr<IInterface> proxy = (AListe != nullptr ? AListe : &vide)->GetProxy(IServiceInspecteurPedagogique::IID);
  AService = InterfaceComme<IServiceInspecteurPedagogique>(proxy);
}

}  // namespace ServiceTrv_InspecteurPedagogique
