#include "storage/ServiceTrv_NaturePunition.h"

#include "datacore/ListeProxiesServicesInvocables.h"

namespace ServiceTrv_NaturePunition {

void ServiceNaturePunition(TListeProxiesServicesInvocables* AListe, IPtr<IServiceNaturePunition>& AService) {
  AService.reset();
  AService = ServicesInvocables::Service<IServiceNaturePunition>(AListe);
}

}  // namespace ServiceTrv_NaturePunition
