#include "storage/ServiceTrv_EleveHistorique.h"

#include "datacore/ListeProxiesServicesInvocables.h"

namespace ServiceTrv_EleveHistorique {

void ServiceEleveHistorique(TListeProxiesServicesInvocables* AListe, IPtr<IServiceEleveHistorique>& AService) {
  AService.reset();
  AService = ServicesInvocables::Service<IServiceEleveHistorique>(AListe);
}

}  // namespace ServiceTrv_EleveHistorique
