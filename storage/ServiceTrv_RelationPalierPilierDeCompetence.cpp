#include "storage/ServiceTrv_RelationPalierPilierDeCompetence.h"

#include "datacore/ListeProxiesServicesInvocables.h"

namespace ServiceTrv_RelationPalierPilierDeCompetence {

void ServiceRelationPalierPilierDeCompetence(TListeProxiesServicesInvocables* AListe, IPtr<IServiceRelationPalierPilierDeCompetence>& AService) {
  AService.reset();
  AService = ServicesInvocables::Service<IServiceRelationPalierPilierDeCompetence>(AListe);
}

}  // namespace ServiceTrv_RelationPalierPilierDeCompetence
