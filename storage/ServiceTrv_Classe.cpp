#include "storage/ServiceTrv_Classe.h"

#include "datacore/ListeProxiesServicesInvocables.h"
#include "platform/ErreursClasses.h"

void IServiceClasse::ModifierProfPrincipal(uint32_t, uint32_t) { LeverErreurAbstraite(); }

void IServiceClasse::ModifierProfPrincipal2(uint32_t, uint32_t) { LeverErreurAbstraite(); }

void IServiceClasse::ModifierDatePublierBrevet(uint32_t, TDateTime) { LeverErreurAbstraite(); }

void IServiceClasse::ModifierMaquetteReleve(uint32_t, uint32_t) { LeverErreurAbstraite(); }

void IServiceClasse::Supprimer(uint32_t) { LeverErreurAbstraite(); }

namespace ServiceTrv_Classe {

void ServiceClasse(TListeProxiesServicesInvocables* AListe, IPtr<IServiceClasse>& AService) {
  AService.reset();
  AService = ServicesInvocables::Service<IServiceClasse>(AListe);
}

}  // namespace ServiceTrv_Classe
