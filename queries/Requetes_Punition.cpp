#include "queries/Requetes_Punition.h"

#include <cmath>
#include <vector>

#include "queries/OutilsVieScolaire.h"
#include "queries/Requetes_CoursDEleve.h"
#include "queries/Requetes_Places.h"
#include "tables/common/ModeleTableTrv.h"
#include "tables/timetable/TableTrv_Cours.h"
#include "tables/school-life/TableTrv_ProgrammationPunition.h"
#include "tables/school-life/TableTrv_Punition.h"
#include "tables/school-life/TableTrv_ReportPunition.h"

MK_DEFINIR_CLASSE(TRequetesPunition, TRequetesXi, nullptr)

TRequetesPunition::TRequetesPunition(TXiPunition* APunitions, TXiProgrammationPunition* AProgrammationsPunition,
                                     TXiReportPunition* AReportsPunition, TXiCours* ACours,
                                     TRequetesCoursDEleve* ARequetesCoursDEleve, TRequetesPlaces* ARequetesPlaces)
    : FPunitions(APunitions),
      FProgrammationsPunition(AProgrammationsPunition),
      FReportsPunition(AReportsPunition),
      FCours(ACours),
      FRequetesCoursDEleve(ARequetesCoursDEleve),
      FRequetesPlaces(ARequetesPlaces) {}

TDateTime TRequetesPunition::DateReportProgrammation(uint32_t AProgrammation) {
  const TypeProgrammationPunition* programmation = RecordSiExiste(*FProgrammationsPunition, AProgrammation);
  if (programmation == nullptr || programmation->NumeroReportPunition == 0) return 0;
  const TypeReportPunition* report = RecordSiExiste(*FReportsPunition, programmation->NumeroReportPunition);
  return report != nullptr ? report->DateReport : 0;
}

void TRequetesPunition::CoursDExclusion(uint32_t AEleve, uint32_t APlace, uint32_t& AMatiere, uint32_t& AProfesseur,
                                        uint32_t& ACours) {
  AMatiere = 0;
  AProfesseur = 0;
  ACours = 0;
  int32_t semaine = 0;
  bool jourOuvert = false;
  FRequetesPlaces->DecomposerPlace(APlace, semaine, jourOuvert);
  if (!jourOuvert) return;
  // The lesson the pupil left may since have been cancelled or replaced:
  // affected lessons are looked at too.
  TypeEnsembleCardinal cours;
  FRequetesCoursDEleve->CoursDEleveEntrePlaces(AEleve, APlace, APlace, true, vie_scolaire::cStatutsCoursSuivis,
                                               TypeEnsembleParentesCours(), vie_scolaire::cFiltreTousGroupes, cours);
  if (cours.Count() == 0) return;
  ACours = cours.Element(0);
  if (!FCours->ArticleExiste(ACours)) return;
  TypeDomaine domaine;
  if (semaine >= 1 && semaine <= 55) domaine.Inclure(uint8_t(semaine));
  AMatiere = FRequetesCoursDEleve->MatiereDeCoursPourEleve(ACours, AEleve, domaine, vie_scolaire::cFiltreTousGroupes);
  TypeEnsemblesParGenreRessource ressources;
  FRequetesCoursDEleve->RessourcesDeCoursVuesDEleve(TypeGenreRessource::Professeur, false, ACours, AEleve, domaine,
                                                    false, vie_scolaire::cFiltreTousGroupes, ressources);
  const TypeEnsembleCardinal& professeurs = ressources[TypeGenreRessource::Professeur];
  if (professeurs.Count() > 0) AProfesseur = professeurs.Element(0);
}

void TRequetesPunition::InfosExclusionPunition(uint32_t APunition, uint32_t& AMatiere, uint32_t& AProfesseur,
                                               uint32_t& ACours) {
  const TypePunition* punition = RecordSiExiste(*FPunitions, APunition);
  if (punition == nullptr) {
    AMatiere = 0;
    AProfesseur = 0;
    ACours = 0;
    return;
  }
  // Copied: the course queries may look at the punishments' table again.
  const uint32_t eleve = punition->NumeroEleve;
  const uint32_t place = punition->PlaceExclusion;
  CoursDExclusion(eleve, place, AMatiere, AProfesseur, ACours);
}

void TRequetesPunition::PunitionsSurveilleesEntreDates(uint32_t ASurveillant, bool AAvecNonSurveillees,
                                                       TDateTime ADateDebut, TDateTime ADateFin,
                                                       TCardinalDynArray& APunitions) {
  std::vector<uint32_t> resultat;
  for (uint32_t punition : *FPunitions) {
    for (uint32_t numero : FProgrammationsPunition->NumerosProgrammationsDePunition(punition)) {
      const TypeProgrammationPunition& programmation = RecordDe(*FProgrammationsPunition, numero);
      const bool surveillee = programmation.NumeroPersonnelSurveillant == ASurveillant ||
                              (AAvecNonSurveillees && programmation.NumeroPersonnelSurveillant == 0 &&
                               programmation.NumeroProfesseurSurveillant == 0);
      if (!surveillee) continue;
      TDateTime date = programmation.DateExecution;
      if (programmation.NumeroReportPunition != 0) {
        if (const TypeReportPunition* report = RecordSiExiste(*FReportsPunition, programmation.NumeroReportPunition))
          date = report->DateReport;
      }
      const double jour = std::trunc(date);
      if (ADateDebut <= jour && jour <= ADateFin) resultat.push_back(punition);
    }
  }
  APunitions = vie_scolaire::VersTableauCardinal(resultat);
}
