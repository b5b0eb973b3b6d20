#include "storage/ServiceTrv_Classe.h"

#include "datacore/ListeProxiesServicesInvocables.h"

namespace ServiceTrv_Classe {

void ServiceClasse(TListeProxiesServicesInvocables* AListe, IPtr<IServiceClasse>& AService) {
  AService.reset();
  AService = ServicesInvocables::Service<IServiceClasse>(AListe);
}

}  // namespace ServiceTrv_Classe
