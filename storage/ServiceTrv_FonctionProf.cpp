#include "storage/ServiceTrv_FonctionProf.h"

#include "datacore/ListeProxiesServicesInvocables.h"

namespace ServiceTrv_FonctionProf {

void ServiceFonctionProf(TListeProxiesServicesInvocables* AListe, IPtr<IServiceFonctionProf>& AService) {
  AService.reset();
  AService = ServicesInvocables::Service<IServiceFonctionProf>(AListe);
}

}  // namespace ServiceTrv_FonctionProf
