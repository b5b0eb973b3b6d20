#include "storage/ServiceTrv_RelationStageProfesseur.h"

#include "datacore/ListeProxiesServicesInvocables.h"

namespace ServiceTrv_RelationStageProfesseur {

void ServiceRelationStageProfesseur(TListeProxiesServicesInvocables* AListe,
                                    IPtr<IServiceRelationStageProfesseur>& AService) {
  AService.reset();
  AService = ServicesInvocables::Service<IServiceRelationStageProfesseur>(AListe);
}

}  // namespace ServiceTrv_RelationStageProfesseur
