#include "storage/ServiceVlm_RelationCoursRessource.h"

#include "datacore/ListeProxiesServicesInvocables.h"

namespace ServiceVlm_RelationCoursRessource {

void ServiceRelationCoursRessource(TListeProxiesServicesInvocables* AListe,
                                   IPtr<IServiceRelationCoursRessource>& AService) {
  AService.reset();
  AService = ServicesInvocables::Service<IServiceRelationCoursRessource>(AListe);
}

}  // namespace ServiceVlm_RelationCoursRessource
