#include "storage/ServiceTrv_InternetRelationEvenementPublic.h"

#include "datacore/ListeProxiesServicesInvocables.h"

namespace ServiceTrv_InternetRelationEvenementPublic {

void ServiceInternetRelationEvenementPublic(TListeProxiesServicesInvocables* AListe,
                                            IPtr<IServiceInternetRelationEvenementPublic>& AService) {
  AService.reset();
  AService = ServicesInvocables::Service<IServiceInternetRelationEvenementPublic>(AListe);
}

}  // namespace ServiceTrv_InternetRelationEvenementPublic
