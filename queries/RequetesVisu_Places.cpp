#include "queries/RequetesVisu_Places.h"

#include "foundation/OutilDuree.h"
#include "platform/Exceptions.h"
#include "tables/settings/ParametresTrv_Grille.h"

MK_DEFINIR_CLASSE(TRequetesVisuPlaces, TRequetesVisu, nullptr)

TRequetesVisuPlaces::TRequetesVisuPlaces(TParametresLibelle* ALibelle, TParametresGrille* AGrille,
                                         TRequetesPlaces* ARequetesPlaces, TRequetesVisuJour* ARequetesVisuJour)
    : FLibelle(ALibelle), FGrille(AGrille), FRequetesPlaces(ARequetesPlaces), FRequetesVisuJour(ARequetesVisuJour) {}

Chaine TRequetesVisuPlaces::DureeDePlaces(int32_t ANombrePlaces) {
  // Display texts never raise: a display mode that the durations toolbox
  // refuses gives the empty text.
  try {
    return TOutilDuree::DureeEnChaine(FGrille->DureeDePlaces(ANombrePlaces));
  } catch (const Exception&) {
    return Chaine();
  }
}
