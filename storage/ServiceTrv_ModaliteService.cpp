#include "storage/ServiceTrv_ModaliteService.h"

#include "datacore/ListeProxiesServicesInvocables.h"

namespace ServiceTrv_ModaliteService {

void ServiceModaliteService(TListeProxiesServicesInvocables* AListe, IPtr<IServiceModaliteService>& AService) {
  AService.reset();
  AService = ServicesInvocables::Service<IServiceModaliteService>(AListe);
}

}  // namespace ServiceTrv_ModaliteService
