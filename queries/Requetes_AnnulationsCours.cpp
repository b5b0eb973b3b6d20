#include "queries/Requetes_AnnulationsCours.h"

#include "queries/Requetes_AbsenceRessource.h"
#include "tables/timetable/TableTrv_AnnulationCours.h"
#include "tables/timetable/TableTrv_Cours.h"

MK_DEFINIR_CLASSE(TRequetesAnnulationsCours, TRequetesXi, nullptr)

TRequetesAnnulationsCours::TRequetesAnnulationsCours(TXiAnnulationCours* AAnnulations, TXiCours* ACours,
                                                     TXiRelationCoursSubstitut* ARelationsCoursSubstitut,
                                                     TXiRelationCoursRessource* ARelationsCoursRessource,
                                                     TXiAbsenceRessource* AAbsences,
                                                     TRequetesCoursDeRessource* ARequetesCoursDeRessource,
                                                     TRequetesPlaces* ARequetesPlaces,
                                                     TRequetesAbsenceRessource* ARequetesAbsenceRessource)
    : FAnnulations(AAnnulations),
      FCours(ACours),
      FRelationsCoursSubstitut(ARelationsCoursSubstitut),
      FRelationsCoursRessource(ARelationsCoursRessource),
      FAbsences(AAbsences),
      FRequetesCoursDeRessource(ARequetesCoursDeRessource),
      FRequetesPlaces(ARequetesPlaces),
      FRequetesAbsenceRessource(ARequetesAbsenceRessource) {}

void TRequetesAnnulationsCours::DomaineAnnulationEffectif(uint32_t AAnnulation, TypeDomaine& ADomaine) {
  ADomaine = DomaineVide;
  const TypeAnnulationCours* annulation = RecordSiExiste(*FAnnulations, AAnnulation);
  if (annulation == nullptr) return;
  const TypeCours* cours = RecordSiExiste(*FCours, annulation->NumeroCours);
  if (cours == nullptr) return;
  ADomaine = annulation->DomaineAnnulation * cours->DomaineCours * FRequetesAbsenceRessource->SemainesDeLAnnee();
  if (annulation->GenreCauseAnnulation == cacAbsence) {
    // A cancellation for an absence outlives neither the absence nor its
    // weeks, whatever weeks the row itself names.
    TypeDomaine semainesAbsence;
    FRequetesAbsenceRessource->DomaineAbsence(annulation->NumeroCauseAnnulation, semainesAbsence);
    ADomaine = ADomaine * semainesAbsence;
  }
}
