#include "storage/ServiceTrv_Filiere.h"

#include "datacore/ListeProxiesServicesInvocables.h"
#include "datacore/RessourcesDatacore.h"
#include "platform/Exceptions.h"
#include "platform/Format.h"

namespace ServiceTrv_Filiere {

void ServiceFiliere(TListeProxiesServicesInvocables* AListe, IPtr<IServiceFiliere>& AService) {
  AService.reset();
  // A base object without its service list has no service at all.
  if (AListe == nullptr) throw Exception(Format(LoadResString(rsServiceNonRecense), {GUIDToString(IServiceFiliere::IID)}));
  IPtr<IInterface> proxy = AListe->GetProxy(IServiceFiliere::IID);
  AService = InterfaceComme<IServiceFiliere>(proxy);
}

}  // namespace ServiceTrv_Filiere
