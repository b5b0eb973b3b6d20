#include "storage/ServiceTrv_PartieDeClasse.h"

#include "datacore/ListeProxiesServicesInvocables.h"
#include "datacore/RessourcesDatacore.h"
#include "platform/Exceptions.h"
#include "platform/Format.h"

namespace ServiceTrv_PartieDeClasse {

void ServicePartieDeClasse(TListeProxiesServicesInvocables* AListe, IPtr<IServicePartieDeClasse>& AService) {
  AService.reset();
  // A base object without its service list has no service at all.
  if (AListe == nullptr) throw Exception(Format(LoadResString(rsServiceNonRecense), {GUIDToString(IServicePartieDeClasse::IID)}));
  IPtr<IInterface> proxy = AListe->GetProxy(IServicePartieDeClasse::IID);
  AService = InterfaceComme<IServicePartieDeClasse>(proxy);
}

}  // namespace ServiceTrv_PartieDeClasse
