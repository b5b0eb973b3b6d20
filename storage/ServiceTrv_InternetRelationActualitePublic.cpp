#include "storage/ServiceTrv_InternetRelationActualitePublic.h"

#include "datacore/ListeProxiesServicesInvocables.h"

namespace ServiceTrv_InternetRelationActualitePublic {

void ServiceInternetRelationActualitePublic(TListeProxiesServicesInvocables* AListe,
                                            IPtr<IServiceInternetRelationActualitePublic>& AService) {
  AService.reset();
  AService = ServicesInvocables::Service<IServiceInternetRelationActualitePublic>(AListe);
}

}  // namespace ServiceTrv_InternetRelationActualitePublic
