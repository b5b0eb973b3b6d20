#include "domain/ServiceTrv_ParametresLibelle.h"

#include "base/BaseXiTrv.h"
#include "base/BaseXiVlm.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "tables/settings/ParametresTrv_Grille.h"

namespace ServiceTrv_ParametresLibelle {

bool AfficherHeureLibelle(uint32_t APlace, bool AImprimante) {
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  if (base == nullptr || base->ParametresLibelle() == nullptr) return false;
  const TParametresGrille* grille = base->ParametresGrille();
  const uint32_t placesJour = grille->GetSequencesParJour() * grille->GetPlacesParSequence();
  const TypeSortie sortie = AImprimante ? TypeSortie::Imprimante : TypeSortie::Ecran;
  if (APlace != placesJour) return base->ParametresLibelle()->GetAfficherHeureLibelleHoraire(H_Debut, APlace, sortie);
  return base->ParametresLibelle()->GetAfficherHeureLibelleHoraire(H_Fin, placesJour - 1, sortie);
}

}  // namespace ServiceTrv_ParametresLibelle
