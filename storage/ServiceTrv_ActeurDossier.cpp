#include "storage/ServiceTrv_ActeurDossier.h"

#include "datacore/ListeProxiesServicesInvocables.h"
#include "datacore/RessourcesDatacore.h"
#include "platform/Exceptions.h"
#include "platform/Format.h"

namespace ServiceTrv_ActeurDossier {

void ServiceActeurDossier(TListeProxiesServicesInvocables* AListe, IPtr<IServiceActeurDossier>& AService) {
  // A base object without its list has no service registered at all.
  if (AListe == nullptr)
    throw Exception(Format(LoadResString(rsServiceNonRecense), {GUIDToString(IServiceActeurDossier::IID)}));
  IPtr<IInterface> proxy = AListe->GetProxy(IServiceActeurDossier::IID);
  AService = InterfaceComme<IServiceActeurDossier>(proxy);
}

}  // namespace ServiceTrv_ActeurDossier
