#include "storage/ServiceCP_FichierExterne.h"

#include "datacore/ListeProxiesServicesInvocables.h"

namespace ServiceCP_FichierExterne {

void ServiceFichierExterne(TListeProxiesServicesInvocables* AListe, IPtr<IServiceFichierExterne>& AService) {
  AService.reset();
  AService = ServicesInvocables::Service<IServiceFichierExterne>(AListe);
}

}  // namespace ServiceCP_FichierExterne
