#include "storage/ServiceTrv_SMSType.h"

#include "datacore/ListeProxiesServicesInvocables.h"

namespace ServiceTrv_SMSType {

void ServiceSMSType(TListeProxiesServicesInvocables* AListe, IPtr<IServiceSMSType>& AService) {
  AService.reset();
  AService = ServicesInvocables::Service<IServiceSMSType>(AListe);
}

}  // namespace ServiceTrv_SMSType
