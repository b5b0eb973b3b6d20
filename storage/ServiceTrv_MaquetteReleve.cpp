#include "storage/ServiceTrv_MaquetteReleve.h"

#include "datacore/ListeProxiesServicesInvocables.h"
#include "datacore/RessourcesDatacore.h"
#include "platform/Exceptions.h"
#include "platform/Format.h"

namespace ServiceTrv_MaquetteReleve {

void ServiceMaquetteReleve(TListeProxiesServicesInvocables* AListe, IPtr<IServiceMaquetteReleve>& AService) {
  AService.reset();
  // A base object without its service list has no service at all.
  if (AListe == nullptr)
    throw Exception(Format(LoadResString(rsServiceNonRecense), {GUIDToString(IServiceMaquetteReleve::IID)}));
  IPtr<IInterface> proxy = AListe->GetProxy(IServiceMaquetteReleve::IID);
  AService = InterfaceComme<IServiceMaquetteReleve>(proxy);
}

}  // namespace ServiceTrv_MaquetteReleve
