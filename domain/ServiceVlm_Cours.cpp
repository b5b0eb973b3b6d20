#include "domain/ServiceVlm_Cours.h"

namespace ServiceVlm_Cours {

void ServiceCours(TListeProxiesServicesInvocables* AListe, IPtr<IServiceCoursVlm>& AService) {
  ServiceCoursVlm(AListe, AService);
}

}  // namespace ServiceVlm_Cours
