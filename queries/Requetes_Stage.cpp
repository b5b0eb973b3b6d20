#include "queries/Requetes_Stage.h"

#include <algorithm>
#include <vector>

#include "queries/RequetesVlm_Eleve.h"
#include "tables/settings/ParametresTrv_Annee.h"
#include "tables/internships/TableTrv_DatesStage.h"
#include "tables/internships/TableTrv_RelationStageMaitreDeStage.h"
#include "tables/internships/TableTrv_RelationStageProfesseur.h"
#include "tables/internships/TableTrv_Stage.h"

MK_DEFINIR_CLASSE(TRequetesStage, TRequetesXi, nullptr)

TRequetesStage::TRequetesStage(TXiStage* AStages, TXiSessionDeStage* ASessionsDeStage,
                               TXiRelationStageMaitreDeStage* ARelationsStageMaitreDeStage,
                               TXiRelationStageProfesseur* ARelationsStageProfesseur, TXiDatesStage* ADatesStage,
                               TXiRelationSessionDeStageRessource* ARelationsSessionDeStageRessource,
                               TParametresAnnee* AAnnee, TRequetesEleveVlm* ARequetesEleve,
                               TRequetesPlaces* ARequetesPlaces)
    : FStages(AStages),
      FSessionsDeStage(ASessionsDeStage),
      FRelationsStageMaitreDeStage(ARelationsStageMaitreDeStage),
      FRelationsStageProfesseur(ARelationsStageProfesseur),
      FDatesStage(ADatesStage),
      FRelationsSessionDeStageRessource(ARelationsSessionDeStageRessource),
      FAnnee(AAnnee),
      FRequetesEleve(ARequetesEleve),
      FRequetesPlaces(ARequetesPlaces) {}

void TRequetesStage::PeriodeValiditeStage(uint32_t AStage, TIntervalDatetimeDynArray& APeriodes) {
  // The dates table lists an internship's ranges by start; pages want them by
  // end, ties keeping that order.
  std::vector<TypeIntervalDatetime> periodes;
  for (uint32_t numero : FDatesStage->NumerosDatesDeStage(AStage)) {
    const TypeDatesStage& dates = RecordDe(*FDatesStage, numero);
    periodes.push_back(TypeIntervalDatetime::Create(dates.DateDebut, dates.DateFin));
  }
  std::stable_sort(periodes.begin(), periodes.end(),
                   [](const TypeIntervalDatetime& A, const TypeIntervalDatetime& B) { return A.DateFin < B.DateFin; });
  APeriodes = TIntervalDatetimeDynArray(periodes.data(), static_cast<int32_t>(periodes.size()));
}

void TRequetesStage::BornesValiditeStage(uint32_t AStage, TypeIntervalDatetime& ABornes) {
  TIntervalDatetimeDynArray periodes;
  PeriodeValiditeStage(AStage, periodes);
  ABornes.Initialiser();
  if (periodes.Length() == 0) return;
  ABornes.DateDebut = periodes[0].DateDebut;
  ABornes.DateFin = periodes[periodes.Length() - 1].DateFin;
}

bool TRequetesStage::EstEnStageALaDate(uint32_t AEleve, TDateTime ADate) {
  for (uint32_t stage : FStages->NumerosStagesDEleve(AEleve)) {
    for (uint32_t numero : FDatesStage->NumerosDatesDeStage(stage)) {
      const TypeDatesStage& dates = RecordDe(*FDatesStage, numero);
      if (dates.DateDebut <= ADate && ADate <= dates.DateFin) return true;
    }
  }
  return false;
}

bool TRequetesStage::StageDansPeriode(uint32_t AStage, TDateTime ADebut, TDateTime AFin) {
  for (uint32_t numero : FDatesStage->NumerosDatesDeStage(AStage)) {
    const TypeDatesStage& dates = RecordDe(*FDatesStage, numero);
    if (dates.DateDebut <= AFin && dates.DateFin >= ADebut) return true;
  }
  return false;
}

void TRequetesStage::StagesDeSessionDansRessource(uint32_t ASession, uint32_t ARessource, int32_t AGenreRessource,
                                                  TDateTime ADebut, TDateTime AFin, TCardinalDynArray& AStages) {
  std::vector<uint32_t> stages;
  if (AGenreRessource >= static_cast<int32_t>(TypeGenreRessource::Groupe) &&
      AGenreRessource <= static_cast<int32_t>(TypeGenreRessource::PartieDivision)) {
    const auto genre = static_cast<TypeGenreRessource>(AGenreRessource);
    for (uint32_t stage : FStages->NumerosStagesDeSession(ASession)) {
      const TypeStage& record = RecordDe(*FStages, stage);
      if (FRequetesEleve->EstEleveDeRessource(record.NumeroEleve, genre, ARessource, FAnnee->GetPremiereDate(),
                                              FAnnee->GetDerniereDate()) &&
          StageDansPeriode(stage, ADebut, AFin))
        stages.push_back(stage);
    }
  }
  std::sort(stages.begin(), stages.end());
  stages.erase(std::unique(stages.begin(), stages.end()), stages.end());
  AStages = TCardinalDynArray(stages.data(), static_cast<int32_t>(stages.size()));
}

void TRequetesStage::StagesDeSessionPourRessource(uint32_t ASession, TypeGenreRessource AGenreRessource,
                                                  uint32_t ARessource, TDateTime ADateA, TDateTime ADateC,
                                                  TCardinalDynArray& AStages) {
  // A range that begins by A and ends from C on is one that meets [C, A].
  StagesDeSessionDansRessource(ASession, ARessource, static_cast<int32_t>(AGenreRessource), ADateC, ADateA, AStages);
}

void TRequetesStage::StagesDEleveDeMaitreDeStage(uint32_t AMaitreDeStage, uint32_t AEleve, TCardinalDynArray& AStages) {
  std::vector<uint32_t> stages;
  for (uint32_t stage : FRelationsStageMaitreDeStage->NumerosStagesDeMaitreDeStage(AMaitreDeStage)) {
    const TypeStage* record = RecordSiExiste(*FStages, stage);
    if (record != nullptr && record->NumeroEleve == AEleve) stages.push_back(stage);
  }
  AStages = TCardinalDynArray(stages.data(), static_cast<int32_t>(stages.size()));
}

uint32_t TRequetesStage::ClasseDeStage(uint32_t AStage) {
  const TypeStage* stage = RecordSiExiste(*FStages, AStage);
  return stage != nullptr ? FRequetesEleve->DerniereClasseDEleveSurAnnee(stage->NumeroEleve) : 0;
}

bool TRequetesStage::EstProfesseurDeStageDEleve(uint32_t AEleve, uint32_t AProfesseur) {
  for (uint32_t stage : FStages->NumerosStagesDEleve(AEleve))
    if (FRelationsStageProfesseur->NumeroRelation(stage, AProfesseur) != 0) return true;
  return false;
}
