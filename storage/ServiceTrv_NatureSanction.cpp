#include "storage/ServiceTrv_NatureSanction.h"

#include "datacore/ListeProxiesServicesInvocables.h"

namespace ServiceTrv_NatureSanction {

void ServiceNatureSanction(TListeProxiesServicesInvocables* AListe, IPtr<IServiceNatureSanction>& AService) {
  AService.reset();
  AService = ServicesInvocables::Service<IServiceNatureSanction>(AListe);
}

}  // namespace ServiceTrv_NatureSanction
