#include "storage/ServiceTrv_Professeur.h"

#include "datacore/ListeProxiesServicesInvocables.h"

namespace ServiceTrv_Professeur {

void ServiceProfesseur(TListeProxiesServicesInvocables* AListe, IPtr<IServiceProfesseur>& AService) {
  AService.reset();
  AService = ServicesInvocables::Service<IServiceProfesseur>(AListe);
}

}  // namespace ServiceTrv_Professeur
