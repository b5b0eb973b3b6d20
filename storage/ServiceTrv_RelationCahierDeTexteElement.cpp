#include "storage/ServiceTrv_RelationCahierDeTexteElement.h"

#include "datacore/ListeProxiesServicesInvocables.h"

namespace ServiceTrv_RelationCahierDeTexteElement {

void ServiceRelationCahierDeTexteElement(TListeProxiesServicesInvocables* AListe,
                                         IPtr<IServiceRelationCahierDeTexteElement>& AService) {
  // A base without a list of services has none registered: the same refusal.
  const TListeProxiesServicesInvocables vide;
  IPtr<IInterface> proxy = (AListe != nullptr ? AListe : &vide)->GetProxy(IServiceRelationCahierDeTexteElement::IID);
  AService = InterfaceComme<IServiceRelationCahierDeTexteElement>(proxy);
}

}  // namespace ServiceTrv_RelationCahierDeTexteElement
