#include "storage/ServiceTrv_Modalite.h"

#include "datacore/ListeProxiesServicesInvocables.h"
#include "datacore/RessourcesDatacore.h"
#include "platform/Exceptions.h"
#include "platform/Format.h"

namespace ServiceTrv_Modalite {

void ServiceModalite(TListeProxiesServicesInvocables* AListe, IPtr<IServiceModalite>& AService) {
  AService.reset();
  // A base object without its service list has no service at all.
  if (AListe == nullptr)
    throw Exception(Format(LoadResString(rsServiceNonRecense), {GUIDToString(IServiceModalite::IID)}));
  IPtr<IInterface> proxy = AListe->GetProxy(IServiceModalite::IID);
  AService = InterfaceComme<IServiceModalite>(proxy);
}

}  // namespace ServiceTrv_Modalite
