#include "storage/ServiceTrv_RelationMatiereMatiereGEP.h"

#include "datacore/ListeProxiesServicesInvocables.h"

namespace ServiceTrv_RelationMatiereMatiereGEP {

void ServiceRelationMatiereMatiereGEP(TListeProxiesServicesInvocables* AListe,
                                      IPtr<IServiceRelationMatiereMatiereGEP>& AService) {
  AService.reset();
  AService = ServicesInvocables::Service<IServiceRelationMatiereMatiereGEP>(AListe);
}

}  // namespace ServiceTrv_RelationMatiereMatiereGEP
