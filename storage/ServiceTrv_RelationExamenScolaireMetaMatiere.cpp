#include "storage/ServiceTrv_RelationExamenScolaireMetaMatiere.h"

#include "datacore/ListeProxiesServicesInvocables.h"
#include "platform/ErreursClasses.h"

void IServiceRelationExamenScolaireMetaMatiere::Supprimer(uint32_t) { LeverErreurAbstraite(); }

namespace ServiceTrv_RelationExamenScolaireMetaMatiere {

void ServiceRelationExamenScolaireMetaMatiere(TListeProxiesServicesInvocables* AListe,
                                              IPtr<IServiceRelationExamenScolaireMetaMatiere>& AService) {
  AService.reset();
  AService = ServicesInvocables::Service<IServiceRelationExamenScolaireMetaMatiere>(AListe);
}

}  // namespace ServiceTrv_RelationExamenScolaireMetaMatiere
