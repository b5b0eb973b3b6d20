#include "storage/ServiceTrv_Authentifiant.h"

#include "datacore/ListeProxiesServicesInvocables.h"
#include "platform/ErreursClasses.h"

void IServiceAuthentifiant::Supprimer(uint32_t) { LeverErreurAbstraite(); }

namespace ServiceTrv_Authentifiant {

void ServiceAuthentifiant(TListeProxiesServicesInvocables* AListe, IPtr<IServiceAuthentifiant>& AService) {
  AService.reset();
  AService = ServicesInvocables::Service<IServiceAuthentifiant>(AListe);
}

}  // namespace ServiceTrv_Authentifiant
