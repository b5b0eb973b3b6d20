#include "storage/ServiceTrv_ProfesseurHistorique.h"

#include "datacore/ListeProxiesServicesInvocables.h"

namespace ServiceTrv_ProfesseurHistorique {

void ServiceProfesseurHistorique(TListeProxiesServicesInvocables* AListe,
                                 IPtr<IServiceProfesseurHistorique>& AService) {
  AService.reset();
  AService = ServicesInvocables::Service<IServiceProfesseurHistorique>(AListe);
}

}  // namespace ServiceTrv_ProfesseurHistorique
