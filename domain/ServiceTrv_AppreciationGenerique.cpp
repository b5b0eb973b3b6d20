#include "domain/ServiceTrv_AppreciationGenerique.h"

#include "datacore/ListeProxiesServicesInvocables.h"

namespace ServiceTrv_AppreciationGenerique {

void ServiceAppreciationGenerique(TListeProxiesServicesInvocables* AListe,
                                  IPtr<IServiceAppreciationGenerique>& AService) {
  AService.reset();
  AService = ServicesInvocables::Service<IServiceAppreciationGenerique>(AListe);
}

}  // namespace ServiceTrv_AppreciationGenerique
