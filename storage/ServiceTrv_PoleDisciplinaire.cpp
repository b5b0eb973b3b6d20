#include "storage/ServiceTrv_PoleDisciplinaire.h"

#include "datacore/ListeProxiesServicesInvocables.h"
#include "datacore/RessourcesDatacore.h"
#include "platform/Exceptions.h"
#include "platform/Format.h"

namespace ServiceTrv_PoleDisciplinaire {

void ServicePoleDisciplinaire(TListeProxiesServicesInvocables* AListe, IPtr<IServicePoleDisciplinaire>& AService) {
  AService.reset();
  // A base object without its service list has no service at all.
  if (AListe == nullptr)
    throw Exception(Format(LoadResString(rsServiceNonRecense), {GUIDToString(IServicePoleDisciplinaire::IID)}));
  IPtr<IInterface> proxy = AListe->GetProxy(IServicePoleDisciplinaire::IID);
  AService = InterfaceComme<IServicePoleDisciplinaire>(proxy);
}

}  // namespace ServiceTrv_PoleDisciplinaire
