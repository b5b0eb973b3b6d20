#include "storage/ServiceTrv_Departement.h"

#include "datacore/ListeProxiesServicesInvocables.h"
#include "datacore/RessourcesDatacore.h"
#include "platform/Exceptions.h"
#include "platform/Format.h"

namespace ServiceTrv_Departement {

void ServiceDepartement(TListeProxiesServicesInvocables* AListe, IPtr<IServiceDepartement>& AService) {
  // A base object without its list has no service registered at all.
  if (AListe == nullptr)
    throw Exception(Format(LoadResString(rsServiceNonRecense), {GUIDToString(IServiceDepartement::IID)}));
  IPtr<IInterface> proxy = AListe->GetProxy(IServiceDepartement::IID);
  AService = InterfaceComme<IServiceDepartement>(proxy);
}

}  // namespace ServiceTrv_Departement
