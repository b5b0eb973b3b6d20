#include "storage/ServiceTrv_FonctionPersonnel.h"

#include "datacore/ListeProxiesServicesInvocables.h"

namespace ServiceTrv_FonctionPersonnel {

void ServiceFonctionPersonnel(TListeProxiesServicesInvocables* AListe, IPtr<IServiceFonctionPersonnel>& AService) {
  AService.reset();
  AService = ServicesInvocables::Service<IServiceFonctionPersonnel>(AListe);
}

}  // namespace ServiceTrv_FonctionPersonnel
