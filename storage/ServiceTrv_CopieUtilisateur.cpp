#include "storage/ServiceTrv_CopieUtilisateur.h"

#include "datacore/ListeProxiesServicesInvocables.h"

namespace ServiceTrv_CopieUtilisateur {

void ServiceCopieUtilisateur(TListeProxiesServicesInvocables* AListe, IPtr<IServiceCopieUtilisateur>& AService) {
  AService.reset();
  AService = ServicesInvocables::Service<IServiceCopieUtilisateur>(AListe);
}

}  // namespace ServiceTrv_CopieUtilisateur
