#include "storage/ServiceTrv_Niveau.h"

#include "datacore/ListeProxiesServicesInvocables.h"
#include "datacore/RessourcesDatacore.h"
#include "platform/Exceptions.h"
#include "platform/Format.h"

namespace ServiceTrv_Niveau {

void ServiceNiveau(TListeProxiesServicesInvocables* AListe, IPtr<IServiceNiveau>& AService) {
  AService.reset();
  // A base object without its service list has no service at all.
  if (AListe == nullptr) throw Exception(Format(LoadResString(rsServiceNonRecense), {GUIDToString(IServiceNiveau::IID)}));
  IPtr<IInterface> proxy = AListe->GetProxy(IServiceNiveau::IID);
  AService = InterfaceComme<IServiceNiveau>(proxy);
}

}  // namespace ServiceTrv_Niveau
