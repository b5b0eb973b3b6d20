#include "storage/ServiceTrv_ModaliteAffectation.h"

#include "datacore/ListeProxiesServicesInvocables.h"
#include "datacore/RessourcesDatacore.h"
#include "platform/Exceptions.h"
#include "platform/Format.h"

namespace ServiceTrv_ModaliteAffectation {

void ServiceModaliteAffectation(TListeProxiesServicesInvocables* AListe, IPtr<IServiceModaliteAffectation>& AService) {
  AService.reset();
  // A base object without its service list has no service at all.
  if (AListe == nullptr)
    throw Exception(Format(LoadResString(rsServiceNonRecense), {GUIDToString(IServiceModaliteAffectation::IID)}));
  IPtr<IInterface> proxy = AListe->GetProxy(IServiceModaliteAffectation::IID);
  AService = InterfaceComme<IServiceModaliteAffectation>(proxy);
}

}  // namespace ServiceTrv_ModaliteAffectation
