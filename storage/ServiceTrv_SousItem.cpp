#include "storage/ServiceTrv_SousItem.h"

#include "datacore/ListeProxiesServicesInvocables.h"

namespace ServiceTrv_SousItem {

void ServiceSousItem(TListeProxiesServicesInvocables* AListe, IPtr<IServiceSousItem>& AService) {
  AService.reset();
  AService = ServicesInvocables::Service<IServiceSousItem>(AListe);
}

}  // namespace ServiceTrv_SousItem
