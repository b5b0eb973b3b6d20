#include "storage/ServiceTrv_RelationCoursEtiquette.h"

#include "datacore/ListeProxiesServicesInvocables.h"

namespace ServiceTrv_RelationCoursEtiquette {

void ServiceRelationCoursEtiquette(TListeProxiesServicesInvocables* AListe,
                                   IPtr<IServiceRelationCoursEtiquette>& AService) {
  AService.reset();
  AService = ServicesInvocables::Service<IServiceRelationCoursEtiquette>(AListe);
}

}  // namespace ServiceTrv_RelationCoursEtiquette
