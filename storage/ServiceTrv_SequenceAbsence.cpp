#include "storage/ServiceTrv_SequenceAbsence.h"

#include "datacore/ListeProxiesServicesInvocables.h"

namespace ServiceTrv_SequenceAbsence {

void ServiceSequenceAbsence(TListeProxiesServicesInvocables* AListe, IPtr<IServiceSequenceAbsence>& AService) {
  AService.reset();
  AService = ServicesInvocables::Service<IServiceSequenceAbsence>(AListe);
}

}  // namespace ServiceTrv_SequenceAbsence
