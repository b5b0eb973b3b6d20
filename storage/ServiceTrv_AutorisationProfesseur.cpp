#include "storage/ServiceTrv_AutorisationProfesseur.h"

#include "datacore/ListeProxiesServicesInvocables.h"

namespace ServiceTrv_AutorisationProfesseur {

void ServiceAutorisationProfesseur(TListeProxiesServicesInvocables* AListe,
                                   IPtr<IServiceAutorisationProfesseur>& AService) {
  AService.reset();
  AService = ServicesInvocables::Service<IServiceAutorisationProfesseur>(AListe);
}

}  // namespace ServiceTrv_AutorisationProfesseur
