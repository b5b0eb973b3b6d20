#include "storage/ServiceTrv_PeriodeNotation.h"

#include "datacore/ListeProxiesServicesInvocables.h"
#include "datacore/RessourcesDatacore.h"
#include "platform/Exceptions.h"
#include "platform/Format.h"

namespace ServiceTrv_PeriodeNotation {

void ServicePeriodeNotation(TListeProxiesServicesInvocables* AListe, IPtr<IServicePeriodeNotation>& AService) {
  AService.reset();
  // A base object without its service list has no service at all.
  if (AListe == nullptr)
    throw Exception(Format(LoadResString(rsServiceNonRecense), {GUIDToString(IServicePeriodeNotation::IID)}));
  IPtr<IInterface> proxy = AListe->GetProxy(IServicePeriodeNotation::IID);
  AService = InterfaceComme<IServicePeriodeNotation>(proxy);
}

}  // namespace ServiceTrv_PeriodeNotation
