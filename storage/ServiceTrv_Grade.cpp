#include "storage/ServiceTrv_Grade.h"

#include "datacore/ListeProxiesServicesInvocables.h"

namespace ServiceTrv_Grade {

void ServiceGrade(TListeProxiesServicesInvocables* AListe, IPtr<IServiceGrade>& AService) {
  AService.reset();
  AService = ServicesInvocables::Service<IServiceGrade>(AListe);
}

}  // namespace ServiceTrv_Grade
