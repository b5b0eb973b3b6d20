#include "storage/ServiceTrv_Bulletin.h"

#include "datacore/ListeProxiesServicesInvocables.h"

namespace ServiceTrv_Bulletin {

void ServiceBulletin(TListeProxiesServicesInvocables* AListe, IPtr<IServiceBulletin>& AService) {
  AService.reset();
  AService = ServicesInvocables::Service<IServiceBulletin>(AListe);
}

}  // namespace ServiceTrv_Bulletin
