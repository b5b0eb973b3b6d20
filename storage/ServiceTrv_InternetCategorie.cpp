#include "storage/ServiceTrv_InternetCategorie.h"

#include "datacore/ListeProxiesServicesInvocables.h"

namespace ServiceTrv_InternetCategorie {

void ServiceInternetCategorie(TListeProxiesServicesInvocables* AListe, IPtr<IServiceInternetCategorie>& AService) {
  AService.reset();
  AService = ServicesInvocables::Service<IServiceInternetCategorie>(AListe);
}

}  // namespace ServiceTrv_InternetCategorie
