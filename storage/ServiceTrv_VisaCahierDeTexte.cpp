#include "storage/ServiceTrv_VisaCahierDeTexte.h"

#include "datacore/ListeProxiesServicesInvocables.h"

namespace ServiceTrv_VisaCahierDeTexte {

void ServiceVisaCahierDeTexte(TListeProxiesServicesInvocables* AListe, IPtr<IServiceVisaCahierDeTexte>& AService) {
  AService.reset();
  AService = ServicesInvocables::Service<IServiceVisaCahierDeTexte>(AListe);
}

}  // namespace ServiceTrv_VisaCahierDeTexte
