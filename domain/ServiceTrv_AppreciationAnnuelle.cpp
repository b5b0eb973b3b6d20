#include "domain/ServiceTrv_AppreciationAnnuelle.h"

#include "datacore/ListeProxiesServicesInvocables.h"
#include "platform/ErreursClasses.h"

void IServiceAppreciationAnnuelle::Supprimer(uint32_t) { LeverErreurAbstraite(); }

namespace ServiceTrv_AppreciationAnnuelle {

void ServiceAppreciationAnnuelle(TListeProxiesServicesInvocables* AListe,
                                 IPtr<IServiceAppreciationAnnuelle>& AService) {
  AService.reset();
  AService = ServicesInvocables::Service<IServiceAppreciationAnnuelle>(AListe);
}

}  // namespace ServiceTrv_AppreciationAnnuelle
