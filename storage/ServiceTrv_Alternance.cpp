#include "storage/ServiceTrv_Alternance.h"

#include "datacore/ListeProxiesServicesInvocables.h"
#include "datacore/RessourcesDatacore.h"
#include "platform/Exceptions.h"
#include "platform/Format.h"

namespace ServiceTrv_Alternance {

void ServiceAlternance(TListeProxiesServicesInvocables* AListe, IPtr<IServiceAlternance>& AService) {
  // A base object without its list has no service registered at all.
  if (AListe == nullptr)
    throw Exception(Format(LoadResString(rsServiceNonRecense), {GUIDToString(IServiceAlternance::IID)}));
  IPtr<IInterface> proxy = AListe->GetProxy(IServiceAlternance::IID);
  AService = InterfaceComme<IServiceAlternance>(proxy);
}

}  // namespace ServiceTrv_Alternance
