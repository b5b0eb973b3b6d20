#include "storage/ServiceTrv_RelationCahierDeTexteElement.h"

#include "datacore/ListeProxiesServicesInvocables.h"

namespace ServiceTrv_RelationCahierDeTexteElement {

void ServiceRelationCahierDeTexteElement(TListeProxiesServicesInvocables* AListe,
                                         IPtr<IServiceRelationCahierDeTexteElement>& AService) {
  AService.reset();
  AService = ServicesInvocables::Service<IServiceRelationCahierDeTexteElement>(AListe);
}

}  // namespace ServiceTrv_RelationCahierDeTexteElement
