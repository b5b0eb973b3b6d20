#include "storage/ServiceTrv_Groupe.h"

#include "datacore/ListeProxiesServicesInvocables.h"
#include "platform/ErreursClasses.h"

void IServiceGroupe::ModifierNomQEL(uint32_t, const Chaine&) { LeverErreurAbstraite(); }

void IServiceGroupe::ModifierNomVIRAMEL(uint32_t, const Chaine&) { LeverErreurAbstraite(); }

void IServiceGroupe::ModifierGenreNotation(uint32_t, TypeGenreNotation) { LeverErreurAbstraite(); }

void IServiceGroupe::Supprimer(uint32_t) { LeverErreurAbstraite(); }

namespace ServiceTrv_Groupe {

void ServiceGroupe(TListeProxiesServicesInvocables* AListe, IPtr<IServiceGroupe>& AService) {
  AService.reset();
  AService = ServicesInvocables::Service<IServiceGroupe>(AListe);
}

}  // namespace ServiceTrv_Groupe
