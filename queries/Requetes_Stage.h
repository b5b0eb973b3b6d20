#pragma once
// TRequetesStage: the date ranges of pupils' internships and the questions
// asked about them: whether a pupil is on internship on a date, which
// internships of a session fall in a period for the pupils of a class, group
// or part of class, the internships of a pupil under a master, the class of
// an internship's pupil, whether a teacher supervises one of a pupil's
// internships. Missing rows are skipped. Main thread only.
#include <cstdint>

#include "datacore/RequetesXi.h"
#include "foundation/ListeIntervalDatetime.h"
#include "platform/DateHeure.h"
#include "platform/TableauDynamique.h"
#include "tables/common/Type_GenreRessource.h"

class TXiStage;
class TXiSessionDeStage;
class TXiRelationStageMaitreDeStage;
class TXiRelationStageProfesseur;
class TXiDatesStage;
class TXiRelationSessionDeStageRessource;
class TParametresAnnee;
class TRequetesEleveVlm;
class TRequetesPlaces;

class TRequetesStage : public TRequetesXi {
  MK_CLASSE(TRequetesStage);

 public:
  TRequetesStage(TXiStage* AStages, TXiSessionDeStage* ASessionsDeStage,
                 TXiRelationStageMaitreDeStage* ARelationsStageMaitreDeStage,
                 TXiRelationStageProfesseur* ARelationsStageProfesseur, TXiDatesStage* ADatesStage,
                 TXiRelationSessionDeStageRessource* ARelationsSessionDeStageRessource, TParametresAnnee* AAnnee,
                 TRequetesEleveVlm* ARequetesEleve, TRequetesPlaces* ARequetesPlaces);

  // The internship's ranges sorted by ascending end.
  void PeriodeValiditeStage(uint32_t AStage, TIntervalDatetimeDynArray& APeriodes);
  // The start of the first and the end of the last range; both 0 without
  // range.
  void BornesValiditeStage(uint32_t AStage, TypeIntervalDatetime& ABornes);
  // One of the pupil's internships has a range holding the date.
  bool EstEnStageALaDate(uint32_t AEleve, TDateTime ADate);
  // One of the internship's ranges meets [ADebut, AFin] (bounds included).
  bool StageDansPeriode(uint32_t AStage, TDateTime ADebut, TDateTime AFin);
  // The internships of the session whose pupil belongs to the resource
  // (genre 1 group, 2 class, 3 part of class) at some time of the school
  // year and that lie in the period; sorted, without repeats.
  void StagesDeSessionDansRessource(uint32_t ASession, uint32_t ARessource, int32_t AGenreRessource, TDateTime ADebut,
                                    TDateTime AFin, TCardinalDynArray& AStages);
  // The same asked the services' way: the session's internships of the
  // resource's pupils (at some time of the school year) one of whose ranges
  // begins on or before ADateA and ends on or after ADateC. With the year's
  // last and first dates: those that meet the year; with its first date and
  // the lowest date: those that began by its start.
  void StagesDeSessionPourRessource(uint32_t ASession, TypeGenreRessource AGenreRessource, uint32_t ARessource,
                                    TDateTime ADateA, TDateTime ADateC, TCardinalDynArray& AStages);
  // The master's internships of that pupil, in the relation's order.
  void StagesDEleveDeMaitreDeStage(uint32_t AMaitreDeStage, uint32_t AEleve, TCardinalDynArray& AStages);
  // The last class of the internship's pupil over the school year; 0 when
  // none.
  uint32_t ClasseDeStage(uint32_t AStage);
  // A teacher relation joins one of the pupil's internships to the teacher.
  bool EstProfesseurDeStageDEleve(uint32_t AEleve, uint32_t AProfesseur);

 private:
  TXiStage* FStages;
  TXiSessionDeStage* FSessionsDeStage;
  TXiRelationStageMaitreDeStage* FRelationsStageMaitreDeStage;
  TXiRelationStageProfesseur* FRelationsStageProfesseur;
  TXiDatesStage* FDatesStage;
  TXiRelationSessionDeStageRessource* FRelationsSessionDeStageRessource;
  TParametresAnnee* FAnnee;
  TRequetesEleveVlm* FRequetesEleve;
  TRequetesPlaces* FRequetesPlaces;
};
