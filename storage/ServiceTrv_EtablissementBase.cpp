#include "storage/ServiceTrv_EtablissementBase.h"

#include "datacore/ListeProxiesServicesInvocables.h"
#include "datacore/RessourcesDatacore.h"
#include "platform/Exceptions.h"
#include "platform/Format.h"

namespace ServiceTrv_EtablissementBase {

void ServiceEtablissementBase(TListeProxiesServicesInvocables* AListe, IPtr<IServiceEtablissementBase>& AService) {
  // A base object without its list has no service registered at all.
  if (AListe == nullptr)
    throw Exception(Format(LoadResString(rsServiceNonRecense), {GUIDToString(IServiceEtablissementBase::IID)}));
  IPtr<IInterface> proxy = AListe->GetProxy(IServiceEtablissementBase::IID);
  AService = InterfaceComme<IServiceEtablissementBase>(proxy);
}

}  // namespace ServiceTrv_EtablissementBase
