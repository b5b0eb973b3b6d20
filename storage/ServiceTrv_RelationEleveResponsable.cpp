#include "storage/ServiceTrv_RelationEleveResponsable.h"

#include "datacore/ListeProxiesServicesInvocables.h"

namespace ServiceTrv_RelationEleveResponsable {

void ServiceRelationEleveResponsable(TListeProxiesServicesInvocables* AListe,
                                     IPtr<IServiceRelationEleveResponsable>& AService) {
  AService.reset();
  AService = ServicesInvocables::Service<IServiceRelationEleveResponsable>(AListe);
}

}  // namespace ServiceTrv_RelationEleveResponsable
