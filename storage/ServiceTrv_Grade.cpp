#include "storage/ServiceTrv_Grade.h"

#include "datacore/ListeProxiesServicesInvocables.h"

namespace ServiceTrv_Grade {

void ServiceGrade(TListeProxiesServicesInvocables* AListe, IPtr<IServiceGrade>& AService) {
  // A base without a list of services has none registered: the same refusal.
  const TListeProxiesServicesInvocables vide;
  IPtr<IInterface> proxy = (AListe != nullptr ? AListe : &vide)->GetProxy(IServiceGrade::IID);
  AService = InterfaceComme<IServiceGrade>(proxy);
}

}  // namespace ServiceTrv_Grade
