#include "storage/ServiceTrv_RelationPersonnelRessource.h"

#include "datacore/ListeProxiesServicesInvocables.h"

namespace ServiceTrv_RelationPersonnelRessource {

void ServiceRelationPersonnelRessource(TListeProxiesServicesInvocables* AListe,
                                       IPtr<IServiceRelationPersonnelRessource>& AService) {
  AService.reset();
  AService = ServicesInvocables::Service<IServiceRelationPersonnelRessource>(AListe);
}

}  // namespace ServiceTrv_RelationPersonnelRessource
