#include "storage/ServiceTrv_Bulletin.h"

#include "datacore/ListeProxiesServicesInvocables.h"
#include "platform/ErreursClasses.h"

void IServiceBulletin::Modifier(uint32_t, TypeBulletin&) { LeverErreurAbstraite(); }

namespace ServiceTrv_Bulletin {

void ServiceBulletin(TListeProxiesServicesInvocables* AListe, IPtr<IServiceBulletin>& AService) {
  AService.reset();
  AService = ServicesInvocables::Service<IServiceBulletin>(AListe);
}

}  // namespace ServiceTrv_Bulletin
