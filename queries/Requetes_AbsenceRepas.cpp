#include "queries/Requetes_AbsenceRepas.h"

#include <cmath>

#include "queries/Requetes_Places.h"
#include "tables/settings/ParametresTrv_Annee.h"
#include "tables/settings/ParametresTrv_Grille.h"
#include "tables/school-life/TableTrv_AbsenceRepas.h"
#include "tables/school-life/TableTrv_ControleDemiPension.h"

MK_DEFINIR_CLASSE(TRequetesAbsenceRepas, TRequetesXi, nullptr)

TRequetesAbsenceRepas::TRequetesAbsenceRepas(TXiAbsenceRepas* AAbsencesRepas,
                                             TXiControleDemiPension* AControlesDemiPension,
                                             TXiRegimeEleve* ARegimesEleve, TParametresGrille* AParametresGrille,
                                             TParametresAnnee* AParametresAnnee, TRequetesEleveVlm* ARequetesEleve,
                                             TRequetesPlaces* ARequetesPlaces,
                                             TRequetesRegimeEleve* ARequetesRegimeEleve)
    : FAbsencesRepas(AAbsencesRepas),
      FRequetesRegimeEleve(ARequetesRegimeEleve),
      FRequetesPlaces(ARequetesPlaces),
      FRequetesEleve(ARequetesEleve),
      FParametresAnnee(AParametresAnnee),
      FParametresGrille(AParametresGrille),
      FRegimesEleve(ARegimesEleve),
      FControlesDemiPension(AControlesDemiPension) {}

bool TRequetesAbsenceRepas::SaisieAbsenceRepasPossible(TypeGenreRepasEleve ARepas, TDateTime ADate) {
  return SaisieAbsenceRepasPossibleA(ARepas, ADate, Now());
}

bool TRequetesAbsenceRepas::SaisieAbsenceRepasPossibleA(TypeGenreRepasEleve ARepas, TDateTime ADate,
                                                        TDateTime AMaintenant) {
  const TDateTime jour = std::trunc(ADate);
  if (jour > std::trunc(FParametresAnnee->GetDerniereDate())) return false;
  if (jour < std::trunc(FParametresAnnee->GetPremiereDate()))
    return !FControlesDemiPension->EstRepasVerrouille(ARepas, jour);
  // Before the grid's origin the current time has no place: nothing is
  // entered then.
  if (std::trunc(AMaintenant) < std::trunc(FRequetesPlaces->DateDePlace(0))) return false;
  const uint32_t maintenant = FRequetesPlaces->PlaceDeDateHeure(AMaintenant);
  if (maintenant == 0) return false;
  if (ARepas != RepasMidi && ARepas != RepasSoir) return false;
  if (FControlesDemiPension->EstRepasVerrouille(ARepas, jour)) return false;
  // Lunch can be entered up to the first afternoon place of the day, dinner
  // up to the first place of the next day.
  uint32_t placesParJour = FParametresGrille->GetPlacesParSequence() * FParametresGrille->GetSequencesParJour();
  if (placesParJour == 0) placesParJour = 1;
  const uint32_t limite = FRequetesPlaces->PlaceDeDate(jour) +
                          (ARepas == RepasMidi ? FParametresGrille->GetPlaceDemiJourneeAbsence() : placesParJour);
  return maintenant <= limite;
}

void TRequetesAbsenceRepas::AbsencesRepasDEleveEntrePlaces(uint32_t ANumeroEleve, uint32_t APremierePlace,
                                                           uint32_t ADernierePlace, TypeListeCardinal& AAbsences) {
  AAbsences.Vider();
  for (const uint32_t numero : FAbsencesRepas->NumerosAbsencesRepasDEleve(ANumeroEleve)) {
    const TDateTime date = RecordDe(*FAbsencesRepas, numero).DateRepas;
    // Meal days before the grid's origin have no place.
    if (std::trunc(date) < std::trunc(FRequetesPlaces->DateDePlace(0))) continue;
    const uint32_t place = FRequetesPlaces->PlaceDeDate(date);
    if (place >= APremierePlace && place <= ADernierePlace) AAbsences.Ajouter(numero);
  }
}

void TRequetesAbsenceRepas::AbsencesRepasModifiables(uint32_t ANumeroEleve, TypeGenreRepasEleve ARepas,
                                                     TDateTime ADate, TypeListeCardinal& AAbsences) {
  AAbsences.Vider();
  if (FControlesDemiPension->EstRepasVerrouille(ARepas, std::trunc(ADate))) return;
  for (const uint32_t numero :
       FAbsencesRepas->NumerosAbsencesPrevuesDEleveDepuisPourRepas(ANumeroEleve, ARepas, ADate))
    AAbsences.Ajouter(numero);
}
