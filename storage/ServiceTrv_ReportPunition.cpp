#include "storage/ServiceTrv_ReportPunition.h"

#include "datacore/ListeProxiesServicesInvocables.h"

namespace ServiceTrv_ReportPunition {

void ServiceReportPunition(TListeProxiesServicesInvocables* AListe, IPtr<IServiceReportPunition>& AService) {
  AService.reset();
  AService = ServicesInvocables::Service<IServiceReportPunition>(AListe);
}

}  // namespace ServiceTrv_ReportPunition
