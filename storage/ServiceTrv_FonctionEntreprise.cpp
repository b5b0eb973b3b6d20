#include "storage/ServiceTrv_FonctionEntreprise.h"

#include "datacore/ListeProxiesServicesInvocables.h"

namespace ServiceTrv_FonctionEntreprise {

void ServiceFonctionEntreprise(TListeProxiesServicesInvocables* AListe, IPtr<IServiceFonctionEntreprise>& AService) {
  AService.reset();
  AService = ServicesInvocables::Service<IServiceFonctionEntreprise>(AListe);
}

}  // namespace ServiceTrv_FonctionEntreprise
