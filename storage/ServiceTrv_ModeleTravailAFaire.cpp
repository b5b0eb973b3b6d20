#include "storage/ServiceTrv_ModeleTravailAFaire.h"

#include "datacore/ListeProxiesServicesInvocables.h"

namespace ServiceTrv_ModeleTravailAFaire {

void ServiceModeleTravailAFaire(TListeProxiesServicesInvocables* AListe, IPtr<IServiceModeleTravailAFaire>& AService) {
  // A base without a list of services has none registered: the same refusal.
  const TListeProxiesServicesInvocables vide;
  IPtr<IInterface> proxy = (AListe != nullptr ? AListe : &vide)->GetProxy(IServiceModeleTravailAFaire::IID);
  AService = InterfaceComme<IServiceModeleTravailAFaire>(proxy);
}

}  // namespace ServiceTrv_ModeleTravailAFaire
