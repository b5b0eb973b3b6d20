#include "storage/ServiceTrv_CategorieCahierDeTexte.h"

#include "datacore/ListeProxiesServicesInvocables.h"

namespace ServiceTrv_CategorieCahierDeTexte {

void ServiceCategorieCahierDeTexte(TListeProxiesServicesInvocables* AListe,
                                   IPtr<IServiceCategorieCahierDeTexte>& AService) {
  AService.reset();
  AService = ServicesInvocables::Service<IServiceCategorieCahierDeTexte>(AListe);
}

}  // namespace ServiceTrv_CategorieCahierDeTexte
