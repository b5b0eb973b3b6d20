#include "storage/ServiceTrv_MaitreDeStage.h"

#include "datacore/ListeProxiesServicesInvocables.h"
#include "platform/ErreursClasses.h"

void IServiceMaitreDeStage::ModifierLoginCAS(uint32_t, const Chaine&) { LeverErreurAbstraite(); }

namespace ServiceTrv_MaitreDeStage {

void ServiceMaitreDeStage(TListeProxiesServicesInvocables* AListe, IPtr<IServiceMaitreDeStage>& AService) {
  AService.reset();
  AService = ServicesInvocables::Service<IServiceMaitreDeStage>(AListe);
}

}  // namespace ServiceTrv_MaitreDeStage
