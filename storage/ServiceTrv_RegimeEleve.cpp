#include "storage/ServiceTrv_RegimeEleve.h"

#include "datacore/ListeProxiesServicesInvocables.h"
#include "datacore/RessourcesDatacore.h"
#include "platform/Exceptions.h"
#include "platform/Format.h"

namespace ServiceTrv_RegimeEleve {

void ServiceRegimeEleve(TListeProxiesServicesInvocables* AListe, IPtr<IServiceRegimeEleve>& AService) {
  // A base object without its list has no service registered at all.
  if (AListe == nullptr)
    throw Exception(Format(LoadResString(rsServiceNonRecense), {GUIDToString(IServiceRegimeEleve::IID)}));
  IPtr<IInterface> proxy = AListe->GetProxy(IServiceRegimeEleve::IID);
  AService = InterfaceComme<IServiceRegimeEleve>(proxy);
}

}  // namespace ServiceTrv_RegimeEleve
