#include "storage/ServiceTrv_ModaliteService.h"

#include "datacore/ListeProxiesServicesInvocables.h"
#include "datacore/RessourcesDatacore.h"
#include "platform/Exceptions.h"
#include "platform/Format.h"

namespace ServiceTrv_ModaliteService {

void ServiceModaliteService(TListeProxiesServicesInvocables* AListe, IPtr<IServiceModaliteService>& AService) {
  AService.reset();
  // A base object without its service list has no service at all.
  if (AListe == nullptr)
    throw Exception(Format(LoadResString(rsServiceNonRecense), {GUIDToString(IServiceModaliteService::IID)}));
  IPtr<IInterface> proxy = AListe->GetProxy(IServiceModaliteService::IID);
  AService = InterfaceComme<IServiceModaliteService>(proxy);
}

}  // namespace ServiceTrv_ModaliteService
