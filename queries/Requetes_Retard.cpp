#include "queries/Requetes_Retard.h"

#include <cmath>
#include <vector>

#include "queries/OutilsVieScolaire.h"
#include "queries/Requetes_Places.h"
#include "tables/common/ModeleTableTrv.h"
#include "tables/settings/ParametresTrv_Annee.h"
#include "tables/school-life/TableTrv_Retard.h"

MK_DEFINIR_CLASSE(TRequetesRetard, TRequetesXi, nullptr)

TRequetesRetard::TRequetesRetard(TXiRetard* ARetards, TParametresGrille* AParametresGrille,
                                 TParametresAnnee* AParametresAnnee, TRequetesPlaces* ARequetesPlaces)
    : FRetards(ARetards),
      FParametresGrille(AParametresGrille),
      FParametresAnnee(AParametresAnnee),
      FRequetesPlaces(ARequetesPlaces) {}

uint32_t TRequetesRetard::PlacesParJour() const { return vie_scolaire::PlacesParJour(*FParametresGrille); }

TCardinalDynArray TRequetesRetard::RetardsDEleveALaDate(uint32_t AEleve, TDateTime ADate) {
  const double jour = std::trunc(ADate);
  // The last date of the year is left out, as the lateness pages ask.
  if (jour < std::trunc(FParametresAnnee->GetPremiereDate()) || jour >= std::trunc(FParametresAnnee->GetDerniereDate()))
    return {};
  const uint32_t premiere = FRequetesPlaces->PlaceDeDate(ADate);
  return RetardsDEleveEntrePlaces(AEleve, premiere, premiere + PlacesParJour() - 1);
}

TCardinalDynArray TRequetesRetard::RetardsDEleveEntrePlaces(uint32_t AEleve, uint32_t APremiere, uint32_t ADerniere) {
  std::vector<uint32_t> resultat;
  for (uint32_t numero : FRetards->NumerosRetardsDEleve(AEleve).VersTableau()) {
    const uint32_t place = RecordDe(*FRetards, numero).Place;
    if (APremiere <= place && place <= ADerniere) resultat.push_back(numero);
  }
  return vie_scolaire::VersTableauCardinal(resultat);
}

TCardinalDynArray TRequetesRetard::RetardsDEleveEntreDates(uint32_t AEleve, TDateTime ADebut, TDateTime AFin) {
  return RetardsDEleveEntrePlaces(AEleve, FRequetesPlaces->PlaceDeDate(ADebut),
                                  FRequetesPlaces->PlaceDeDate(AFin) + PlacesParJour() - 1);
}

TCardinalDynArray TRequetesRetard::RetardsEntreDates(TDateTime ADebut, TDateTime AFin) {
  const uint32_t premiere = FRequetesPlaces->PlaceDeDate(ADebut);
  const uint32_t derniere = FRequetesPlaces->PlaceDeDate(AFin) + PlacesParJour() - 1;
  std::vector<uint32_t> resultat;
  for (uint32_t numero : *FRetards) {
    const uint32_t place = RecordDe(*FRetards, numero).Place;
    if (premiere <= place && place <= derniere) resultat.push_back(numero);
  }
  return vie_scolaire::VersTableauCardinal(resultat);
}
