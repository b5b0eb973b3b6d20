#include "storage/ServiceTrv_SecteurDActivite.h"

#include "datacore/ListeProxiesServicesInvocables.h"

namespace ServiceTrv_SecteurDActivite {

void ServiceSecteurDActivite(TListeProxiesServicesInvocables* AListe, IPtr<IServiceSecteurDActivite>& AService) {
  AService.reset();
  AService = ServicesInvocables::Service<IServiceSecteurDActivite>(AListe);
}

}  // namespace ServiceTrv_SecteurDActivite
