#include "queries/RequetesVisu_AbsenceEleve.h"

#include "queries/OutilsVieScolaire.h"
#include "queries/Requetes_AbsenceEleve.h"
#include "tables/common/ModeleTableTrv.h"
#include "tables/settings/ParametresTrv_Annee.h"
#include "tables/school-life/TableTrv_AbsenceEleve.h"

MK_DEFINIR_CLASSE(TRequetesVisuAbsenceEleve, TRequetesVisu, nullptr)

TRequetesVisuAbsenceEleve::TRequetesVisuAbsenceEleve(TXiAbsenceEleve* AAbsencesEleve,
                                                     TParametresAnnee* AParametresAnnee,
                                                     TParametresGrille* AParametresGrille,
                                                     TRequetesAbsenceEleve* ARequetesAbsenceEleve)
    : FAbsencesEleve(AAbsencesEleve),
      FParametresAnnee(AParametresAnnee),
      FParametresGrille(AParametresGrille),
      FRequetesAbsenceEleve(ARequetesAbsenceEleve) {}

Chaine TRequetesVisuAbsenceEleve::TexteDateDePlace(uint32_t APlace) const {
  return vie_scolaire::TexteDate(FParametresAnnee->GetPremiereDateGrille() +
                                 APlace / vie_scolaire::PlacesParJour(*FParametresGrille));
}

Chaine TRequetesVisuAbsenceEleve::DateDebutAbsence(uint32_t AAbsence) {
  const TypeAbsenceEleve* absence = RecordSiExiste(*FAbsencesEleve, AAbsence);
  return absence != nullptr ? TexteDateDePlace(absence->PlaceDebut) : Chaine();
}

Chaine TRequetesVisuAbsenceEleve::DateFinAbsence(uint32_t AAbsence) {
  const TypeAbsenceEleve* absence = RecordSiExiste(*FAbsencesEleve, AAbsence);
  return absence != nullptr ? TexteDateDePlace(FRequetesAbsenceEleve->PlaceFinEnregistrement(*absence)) : Chaine();
}
