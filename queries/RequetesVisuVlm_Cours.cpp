#include "queries/RequetesVisuVlm_Cours.h"

#include "foundation/OutilDuree.h"
#include "tables/settings/ParametresTrv_Grille.h"
#include "tables/settings/ParametresTrv_Libelle.h"
#include "tables/timetable/TableTrv_Cours.h"

MK_DEFINIR_CLASSE(TRequetesVisuCours, TRequetesVisu, nullptr)

TRequetesVisuCours::TRequetesVisuCours(TXiCours* ACours, TXiRelationCoursRessource* ARelationsCoursRessource,
                                       TParametresLibelle* AParametresLibelle, TParametresGrille* AParametresGrille,
                                       TRequetesVisuClasse* ARequetesVisuClasse,
                                       TRequetesVisuGroupe* ARequetesVisuGroupe, TRequetesMatiere* ARequetesMatiere)
    : FCours(ACours),
      FRelationsCoursRessource(ARelationsCoursRessource),
      FParametresLibelle(AParametresLibelle),
      FParametresGrille(AParametresGrille),
      FRequetesVisuClasse(ARequetesVisuClasse),
      FRequetesVisuGroupe(ARequetesVisuGroupe),
      FRequetesMatiere(ARequetesMatiere) {}

Chaine TRequetesVisuCours::HeureCours(uint32_t ANumeroCours, bool AFin) const {
  const TypeCours* cours = RecordSiExiste(*FCours, ANumeroCours);
  if (cours == nullptr) return Chaine();
  // GetEtatCours answers a child's father's state, and EnEchec when that
  // father is gone: PlaceReelle below can then read the father.
  const TypeEtatCours etat = FCours->GetEtatCours(ANumeroCours);
  if (etat != TypeEtatCours::Impose && etat != TypeEtatCours::Pose) return Chaine();
  const uint32_t placesParJour = FParametresGrille->GetPlacesParJour();
  if (placesParJour == 0) return Chaine();
  // A child's Place is relative to its father's: the slot of the day comes
  // from the place on the grid.
  const uint32_t place = FCours->PlaceReelle(*cours);
  if (!AFin) return FParametresLibelle->GetLibelleHoraire(place % placesParJour);
  const uint32_t derniere = cours->Duree > 0 ? place + cours->Duree - 1 : place;
  return FParametresLibelle->GetLibelleFinPlace(derniere % placesParJour);
}

Chaine TRequetesVisuCours::DureeCours(uint32_t ANumeroCours) const {
  const TypeCours* cours = RecordSiExiste(*FCours, ANumeroCours);
  if (cours == nullptr) return Chaine();
  return TOutilDuree::DureeEnChaine(FParametresGrille->DureeDePlaces(static_cast<int32_t>(cours->Duree)));
}
