#include "storage/ServiceTrv_RelationElevePilierDeCompetence.h"

#include "datacore/ListeProxiesServicesInvocables.h"

namespace ServiceTrv_RelationElevePilierDeCompetence {

void ServiceRelationElevePilierDeCompetence(TListeProxiesServicesInvocables* AListe,
                                            IPtr<IServiceRelationElevePilierDeCompetence>& AService) {
  AService.reset();
  AService = ServicesInvocables::Service<IServiceRelationElevePilierDeCompetence>(AListe);
}

}  // namespace ServiceTrv_RelationElevePilierDeCompetence
