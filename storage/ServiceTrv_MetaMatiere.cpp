#include "storage/ServiceTrv_MetaMatiere.h"

#include "datacore/ListeProxiesServicesInvocables.h"
#include "datacore/RessourcesDatacore.h"
#include "platform/Exceptions.h"
#include "platform/Format.h"

namespace ServiceTrv_MetaMatiere {

void ServiceMetaMatiere(TListeProxiesServicesInvocables* AListe, IPtr<IServiceMetaMatiere>& AService) {
  AService.reset();
  // A base object without its service list has no service at all.
  if (AListe == nullptr)
    throw Exception(Format(LoadResString(rsServiceNonRecense), {GUIDToString(IServiceMetaMatiere::IID)}));
  IPtr<IInterface> proxy = AListe->GetProxy(IServiceMetaMatiere::IID);
  AService = InterfaceComme<IServiceMetaMatiere>(proxy);
}

}  // namespace ServiceTrv_MetaMatiere
