#include "storage/ServiceTrv_RelationMetaMatiereEleve.h"

#include "datacore/ListeProxiesServicesInvocables.h"

namespace ServiceTrv_RelationMetaMatiereEleve {

void ServiceRelationMetaMatiereEleve(TListeProxiesServicesInvocables* AListe,
                                     IPtr<IServiceRelationMetaMatiereEleve>& AService) {
  AService.reset();
  AService = ServicesInvocables::Service<IServiceRelationMetaMatiereEleve>(AListe);
}

}  // namespace ServiceTrv_RelationMetaMatiereEleve
