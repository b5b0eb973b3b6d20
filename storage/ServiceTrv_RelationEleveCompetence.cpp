#include "storage/ServiceTrv_RelationEleveCompetence.h"

#include "datacore/ListeProxiesServicesInvocables.h"

namespace ServiceTrv_RelationEleveCompetence {

void ServiceRelationEleveCompetence(TListeProxiesServicesInvocables* AListe,
                                    IPtr<IServiceRelationEleveCompetence>& AService) {
  AService.reset();
  AService = ServicesInvocables::Service<IServiceRelationEleveCompetence>(AListe);
}

}  // namespace ServiceTrv_RelationEleveCompetence
