#include "storage/ServiceTrv_EtiquetteCours.h"

#include "datacore/ListeProxiesServicesInvocables.h"
#include "platform/ErreursClasses.h"

void IServiceEtiquetteCours::ModifierSurModele(uint32_t, TypeEtiquetteCours&) { LeverErreurAbstraite(); }

namespace ServiceTrv_EtiquetteCours {

void ServiceEtiquetteCours(TListeProxiesServicesInvocables* AListe, IPtr<IServiceEtiquetteCours>& AService) {
  AService.reset();
  AService = ServicesInvocables::Service<IServiceEtiquetteCours>(AListe);
}

}  // namespace ServiceTrv_EtiquetteCours
