#include "storage/ServiceTrv_Mention.h"

#include "datacore/ListeProxiesServicesInvocables.h"

namespace ServiceTrv_Mention {

void ServiceMention(TListeProxiesServicesInvocables* AListe, IPtr<IServiceMention>& AService) {
  AService.reset();
  AService = ServicesInvocables::Service<IServiceMention>(AListe);
}

}  // namespace ServiceTrv_Mention
