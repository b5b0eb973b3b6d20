#include "storage/ServiceTrv_Groupe.h"

#include "datacore/ListeProxiesServicesInvocables.h"
#include "datacore/RessourcesDatacore.h"
#include "platform/Exceptions.h"
#include "platform/Format.h"

namespace ServiceTrv_Groupe {

void ServiceGroupe(TListeProxiesServicesInvocables* AListe, IPtr<IServiceGroupe>& AService) {
  AService.reset();
  // A base object without its service list has no service at all.
  if (AListe == nullptr) throw Exception(Format(LoadResString(rsServiceNonRecense), {GUIDToString(IServiceGroupe::IID)}));
  IPtr<IInterface> proxy = AListe->GetProxy(IServiceGroupe::IID);
  AService = InterfaceComme<IServiceGroupe>(proxy);
}

}  // namespace ServiceTrv_Groupe
