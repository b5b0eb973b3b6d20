#include "storage/ServiceCP_FichierExterne.h"

#include "datacore/ListeProxiesServicesInvocables.h"
#include "datacore/RessourcesDatacore.h"
#include "platform/Exceptions.h"
#include "platform/Format.h"

namespace ServiceCP_FichierExterne {

void ServiceFichierExterne(TListeProxiesServicesInvocables* AListe, IPtr<IServiceFichierExterne>& AService) {
  // A base object without its list has no service registered at all.
  if (AListe == nullptr)
    throw Exception(Format(LoadResString(rsServiceNonRecense), {GUIDToString(IServiceFichierExterne::IID)}));
  IPtr<IInterface> proxy = AListe->GetProxy(IServiceFichierExterne::IID);
  AService = InterfaceComme<IServiceFichierExterne>(proxy);
}

}  // namespace ServiceCP_FichierExterne
