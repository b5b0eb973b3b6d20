#include "storage/ServiceTrv_LieuDossier.h"

#include "datacore/ListeProxiesServicesInvocables.h"

namespace ServiceTrv_LieuDossier {

void ServiceLieuDossier(TListeProxiesServicesInvocables* AListe, IPtr<IServiceLieuDossier>& AService) {
  AService.reset();
  AService = ServicesInvocables::Service<IServiceLieuDossier>(AListe);
}

}  // namespace ServiceTrv_LieuDossier
