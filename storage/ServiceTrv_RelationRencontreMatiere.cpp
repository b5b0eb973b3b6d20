#include "storage/ServiceTrv_RelationRencontreMatiere.h"

#include "datacore/ListeProxiesServicesInvocables.h"

namespace ServiceTrv_RelationRencontreMatiere {

void ServiceRelationRencontreMatiere(TListeProxiesServicesInvocables* AListe,
                                     IPtr<IServiceRelationRencontreMatiere>& AService) {
  // A base without a list of services has none registered: the same refusal.
  const TListeProxiesServicesInvocables vide;
  IPtr<IInterface> proxy = (AListe != nullptr ? AListe : &vide)->GetProxy(IServiceRelationRencontreMatiere::IID);
  AService = InterfaceComme<IServiceRelationRencontreMatiere>(proxy);
}

}  // namespace ServiceTrv_RelationRencontreMatiere
