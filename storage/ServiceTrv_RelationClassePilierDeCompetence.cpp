#include "storage/ServiceTrv_RelationClassePilierDeCompetence.h"

#include "datacore/ListeProxiesServicesInvocables.h"

namespace ServiceTrv_RelationClassePilierDeCompetence {

void ServiceRelationClassePilierDeCompetence(TListeProxiesServicesInvocables* AListe,
                                             IPtr<IServiceRelationClassePilierDeCompetence>& AService) {
  AService.reset();
  AService = ServicesInvocables::Service<IServiceRelationClassePilierDeCompetence>(AListe);
}

}  // namespace ServiceTrv_RelationClassePilierDeCompetence
