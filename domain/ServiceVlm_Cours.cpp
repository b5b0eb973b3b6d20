#include "domain/ServiceVlm_Cours.h"

#include "datacore/ListeProxiesServicesInvocables.h"

namespace ServiceVlm_Cours {

void ServiceCours(TListeProxiesServicesInvocables* AListe, IPtr<IServiceCoursVlm>& AService) {
  AService.reset();
  AService = ServicesInvocables::Service<IServiceCoursVlm>(AListe);
}

}  // namespace ServiceVlm_Cours
