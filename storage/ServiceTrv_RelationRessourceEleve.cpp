#include "storage/ServiceTrv_RelationRessourceEleve.h"

#include "datacore/ListeProxiesServicesInvocables.h"

namespace ServiceTrv_RelationRessourceEleve {

void ServiceRelationRessourceEleveTrv(TListeProxiesServicesInvocables* AListe,
                                      IPtr<IServiceRelationRessourceEleveTrv>& AService) {
  AService.reset();
  AService = ServicesInvocables::Service<IServiceRelationRessourceEleveTrv>(AListe);
}

}  // namespace ServiceTrv_RelationRessourceEleve
