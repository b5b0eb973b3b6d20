#include "storage/ServiceTrv_MetaMatiere.h"

#include "datacore/ListeProxiesServicesInvocables.h"

namespace ServiceTrv_MetaMatiere {

void ServiceMetaMatiere(TListeProxiesServicesInvocables* AListe, IPtr<IServiceMetaMatiere>& AService) {
  AService.reset();
  AService = ServicesInvocables::Service<IServiceMetaMatiere>(AListe);
}

}  // namespace ServiceTrv_MetaMatiere
