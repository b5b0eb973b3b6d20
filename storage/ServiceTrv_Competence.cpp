#include "storage/ServiceTrv_Competence.h"

#include "datacore/ListeProxiesServicesInvocables.h"

namespace ServiceTrv_Competence {

void ServiceCompetence(TListeProxiesServicesInvocables* AListe, IPtr<IServiceCompetence>& AService) {
  AService.reset();
  AService = ServicesInvocables::Service<IServiceCompetence>(AListe);
}

}  // namespace ServiceTrv_Competence
