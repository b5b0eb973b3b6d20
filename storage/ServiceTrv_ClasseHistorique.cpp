#include "storage/ServiceTrv_ClasseHistorique.h"

#include "datacore/ListeProxiesServicesInvocables.h"

namespace ServiceTrv_ClasseHistorique {

void ServiceClasseHistorique(TListeProxiesServicesInvocables* AListe, IPtr<IServiceClasseHistorique>& AService) {
  AService.reset();
  AService = ServicesInvocables::Service<IServiceClasseHistorique>(AListe);
}

}  // namespace ServiceTrv_ClasseHistorique
