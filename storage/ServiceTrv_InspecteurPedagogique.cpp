#include "storage/ServiceTrv_InspecteurPedagogique.h"

#include "datacore/ListeProxiesServicesInvocables.h"
#include "platform/ErreursClasses.h"

void IServiceInspecteurPedagogique::CreerSurModele(TypeInspecteurPedagogique&, uint32_t&) { LeverErreurAbstraite(); }

void IServiceInspecteurPedagogique::ModifierCoordonnees(uint32_t, TypeCoordonnees&) {
  LeverErreurAbstraite();
}

void IServiceInspecteurPedagogique::ModifierLoginCAS(uint32_t, const Chaine&) { LeverErreurAbstraite(); }

namespace ServiceTrv_InspecteurPedagogique {

void ServiceInspecteurPedagogique(TListeProxiesServicesInvocables* AListe, IPtr<IServiceInspecteurPedagogique>& AService) {
  AService.reset();
  AService = ServicesInvocables::Service<IServiceInspecteurPedagogique>(AListe);
}

}  // namespace ServiceTrv_InspecteurPedagogique
