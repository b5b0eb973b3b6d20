#include "storage/ServiceTrv_PartieDeClasse.h"

#include "datacore/ListeProxiesServicesInvocables.h"

namespace ServiceTrv_PartieDeClasse {

void ServicePartieDeClasse(TListeProxiesServicesInvocables* AListe, IPtr<IServicePartieDeClasse>& AService) {
  AService.reset();
  AService = ServicesInvocables::Service<IServicePartieDeClasse>(AListe);
}

}  // namespace ServiceTrv_PartieDeClasse
