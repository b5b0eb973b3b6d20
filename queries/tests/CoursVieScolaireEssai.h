#pragma once
// The timetable fixture of the substitution tests (ten one-hour places a day
// from 8:00, Monday to Friday, week 1 from Monday 1 September 2025) with
// afternoons from the sixth place, no free half-day, and the school-life
// queries that look at a pupil's courses: exemptions, absences (with the
// internship query) and punishments. One class "6A" and one pupil in it for
// the whole year.
#include <cstdint>
#include <memory>

#include "queries/tests/SubstitutsEssai.h"

class TRequetesDispense;
class TRequetesAbsenceEleve;
class TRequetesPunition;
class TRequetesStage;

struct TCoursVieScolaireEssai : TSubstitutsEssai {
  static constexpr uint32_t cPlaceCoupure = 5;

  TCoursVieScolaireEssai();
  ~TCoursVieScolaireEssai();

  // A course of the class at open place APlace (weekly, placed) whose subject
  // for the class is AMatiere.
  uint32_t CoursDeClasse(uint32_t APlace, uint32_t ADuree, uint32_t AMatiere);
  uint32_t Dispense(uint32_t AEleve, uint32_t AMatiere, TDateTime ADebut, TDateTime AFin);
  uint32_t AbsenceEleve(uint32_t AEleve, uint32_t APlaceDebut, uint32_t APlaceFin);
  // An internship of the pupil from ADebut to AFin.
  void Stage(uint32_t AEleve, TDateTime ADebut, TDateTime AFin);

  uint32_t ClasseEssai = 0;
  uint32_t EleveEssai = 0;
  std::unique_ptr<TRequetesStage> RequetesStage;
  std::unique_ptr<TRequetesDispense> RequetesDispense;
  std::unique_ptr<TRequetesAbsenceEleve> RequetesAbsenceEleve;
  std::unique_ptr<TRequetesPunition> RequetesPunition;
};
