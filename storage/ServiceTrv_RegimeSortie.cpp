#include "storage/ServiceTrv_RegimeSortie.h"

#include "datacore/ListeProxiesServicesInvocables.h"
#include "datacore/RessourcesDatacore.h"
#include "platform/Exceptions.h"
#include "platform/Format.h"

namespace ServiceTrv_RegimeSortie {

void ServiceRegimeSortie(TListeProxiesServicesInvocables* AListe, IPtr<IServiceRegimeSortie>& AService) {
  // A base object without its list has no service registered at all.
  if (AListe == nullptr)
    throw Exception(Format(LoadResString(rsServiceNonRecense), {GUIDToString(IServiceRegimeSortie::IID)}));
  IPtr<IInterface> proxy = AListe->GetProxy(IServiceRegimeSortie::IID);
  AService = InterfaceComme<IServiceRegimeSortie>(proxy);
}

}  // namespace ServiceTrv_RegimeSortie
