#include "storage/ServiceTrv_RelationRencontreMatiere.h"

#include "datacore/ListeProxiesServicesInvocables.h"

namespace ServiceTrv_RelationRencontreMatiere {

void ServiceRelationRencontreMatiere(TListeProxiesServicesInvocables* AListe,
                                     IPtr<IServiceRelationRencontreMatiere>& AService) {
  AService.reset();
  AService = ServicesInvocables::Service<IServiceRelationRencontreMatiere>(AListe);
}

}  // namespace ServiceTrv_RelationRencontreMatiere
