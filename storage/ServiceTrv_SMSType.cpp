#include "storage/ServiceTrv_SMSType.h"

#include "datacore/ListeProxiesServicesInvocables.h"

namespace ServiceTrv_SMSType {

void ServiceSMSType(TListeProxiesServicesInvocables* AListe, IPtr<IServiceSMSType>& AService) {
  IPtr<IInterface> proxy = AListe->GetProxy(IServiceSMSType::IID);
  AService = InterfaceComme<IServiceSMSType>(proxy);
}

}  // namespace ServiceTrv_SMSType
