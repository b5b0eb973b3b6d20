#include "storage/ServiceTrv_ModaliteAffectation.h"

#include "datacore/ListeProxiesServicesInvocables.h"

namespace ServiceTrv_ModaliteAffectation {

void ServiceModaliteAffectation(TListeProxiesServicesInvocables* AListe, IPtr<IServiceModaliteAffectation>& AService) {
  AService.reset();
  AService = ServicesInvocables::Service<IServiceModaliteAffectation>(AListe);
}

}  // namespace ServiceTrv_ModaliteAffectation
