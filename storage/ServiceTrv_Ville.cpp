#include "storage/ServiceTrv_Ville.h"

#include "datacore/ListeProxiesServicesInvocables.h"
#include "platform/ErreursClasses.h"

void IServiceVille::ModifierDepartement(uint32_t, uint32_t) { LeverErreurAbstraite(); }

namespace ServiceTrv_Ville {

void ServiceVille(TListeProxiesServicesInvocables* AListe, IPtr<IServiceVille>& AService) {
  AService.reset();
  AService = ServicesInvocables::Service<IServiceVille>(AListe);
}

}  // namespace ServiceTrv_Ville
