#include "storage/ServiceTrv_Matiere.h"

#include "datacore/ListeProxiesServicesInvocables.h"

namespace ServiceTrv_Matiere {

void ServiceMatiere(TListeProxiesServicesInvocables* AListe, IPtr<IServiceMatiere>& AService) {
  AService.reset();
  AService = ServicesInvocables::Service<IServiceMatiere>(AListe);
}

}  // namespace ServiceTrv_Matiere
