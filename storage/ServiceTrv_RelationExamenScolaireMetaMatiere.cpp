#include "storage/ServiceTrv_RelationExamenScolaireMetaMatiere.h"

#include "datacore/ListeProxiesServicesInvocables.h"

namespace ServiceTrv_RelationExamenScolaireMetaMatiere {

void ServiceRelationExamenScolaireMetaMatiere(TListeProxiesServicesInvocables* AListe,
                                              IPtr<IServiceRelationExamenScolaireMetaMatiere>& AService) {
  AService.reset();
  AService = ServicesInvocables::Service<IServiceRelationExamenScolaireMetaMatiere>(AListe);
}

}  // namespace ServiceTrv_RelationExamenScolaireMetaMatiere
