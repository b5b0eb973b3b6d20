#include "storage/ServiceTrv_Coordonnees.h"

#include "datacore/ListeProxiesServicesInvocables.h"
#include "platform/ErreursClasses.h"

void IServiceCoordonnees::ModifierSMSAutorise(uint32_t, bool) { LeverErreurAbstraite(); }

void IServiceCoordonnees::ModifierTelephonePortable(uint32_t, const TypeTelephonePortable&) { LeverErreurAbstraite(); }

void IServiceCoordonnees::Supprimer(uint32_t) { LeverErreurAbstraite(); }

namespace ServiceTrv_Coordonnees {

void ServiceCoordonnees(TListeProxiesServicesInvocables* AListe, IPtr<IServiceCoordonnees>& AService) {
  AService.reset();
  AService = ServicesInvocables::Service<IServiceCoordonnees>(AListe);
}

}  // namespace ServiceTrv_Coordonnees
