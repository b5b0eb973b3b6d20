#pragma once
// TRequetesAbsenceEleve: the time questions of pupils' absences: where an
// open absence ends (the current teaching place), how many half-days an
// absence costs, as whole half-days or in hundredths of a half-day, the
// value written on report cards, whether two absences join into one, and
// which absences touch a day, a place range or a date range.
//
// Half-days count on teaching days only (within the school year, on an open
// week day, no holiday) and only when not free in the flags in use; with the
// course check of the absence settings a half-day without a course of the
// pupil counts as not attended, and internship days may be left out. The
// free half-day flags are [half-day][rank of the day among the open days].
//
// The tables, blocks and queries are the base object's (not owned). Nothing
// is cached. Main thread only.
#include <cstdint>

#include "datacore/RequetesXi.h"
#include "platform/DateHeure.h"
#include "platform/TableauDynamique.h"
#include "tables/common/Type_JoursSemaine.h"

class TXiAbsenceEleve;
class TXiMotifAbsenceEleve;
class TXiCours;
class TParametresAbsenceEleve;
class TParametresGrille;
class TRequetesCoursDEleve;
class TRequetesPlaces;
class TRequetesDispense;
class TRequetesStage;
struct TypeAbsenceEleve;

class TRequetesAbsenceEleve : public TRequetesXi {
  MK_CLASSE(TRequetesAbsenceEleve);

 public:
  TRequetesAbsenceEleve(TXiAbsenceEleve* AAbsencesEleve, TXiMotifAbsenceEleve* AMotifsAbsenceEleve, TXiCours* ACours,
                        TParametresAbsenceEleve* AParametresAbsenceEleve, TParametresGrille* AParametresGrille,
                        TRequetesCoursDEleve* ARequetesCoursDEleve, TRequetesPlaces* ARequetesPlaces,
                        TRequetesDispense* ARequetesDispense, TRequetesStage* ARequetesStage);

  // ---- End of an absence
  // The last place of the absence; for an open absence the current place
  // when it is a teaching place, else the teaching place before it. 0 when
  // the absence does not exist or nothing precedes.
  uint32_t PlaceFinAbsence(uint32_t AAbsence);
  uint32_t PlaceFinEnregistrement(const TypeAbsenceEleve& AAbsence);

  // ---- Whole half-days within [ABorneInf, ABorneSup]
  int32_t NombreDemiJournees(uint32_t AAbsence, uint32_t ABorneInf, uint32_t ABorneSup,
                             const TypeDemiJoursLibres& AJoursLibres);
  int32_t NombreDemiJourneesEntre(uint32_t AAbsence, uint32_t ABorneInf, uint32_t ABorneSup);
  int32_t NombreDemiJourneesSelonJoursLibres(uint32_t AAbsence, const TypeDemiJoursLibres& AJoursLibres);
  int32_t NombreDemiJourneesAbsence(uint32_t AAbsence);

  // ---- Hundredths of a half-day, exempted places taken away
  int32_t CentiemesDemiJournees(uint32_t AAbsence, uint32_t ABorneInf, uint32_t ABorneSup,
                                const TypeDemiJoursLibres& AJoursLibres);
  int32_t CentiemesDemiJourneesEntre(uint32_t AAbsence, uint32_t ABorneInf, uint32_t ABorneSup);
  int32_t CentiemesDemiJourneesSelonJoursLibres(uint32_t AAbsence, const TypeDemiJoursLibres& AJoursLibres);
  int32_t CentiemesDemiJourneesAbsence(uint32_t AAbsence);

  // ---- Report-card value (hundredths): 0 for a reason that is an
  // exemption; whole half-days x 100 or hundredths, as the settings say.
  int32_t DemiJourneesBulletinSelonJoursLibres(uint32_t AAbsence, const TypeDemiJoursLibres& AJoursLibres);
  int32_t DemiJourneesBulletin(uint32_t AAbsence);

  // The two absences form one: same pupil and reason, the previous one
  // (its PlaceFin already moved over non-teaching places by the caller)
  // ending where the next one starts, closed days and free half-days
  // between them skipped.
  bool AbsencesContigues(const TypeAbsenceEleve& ASuivante, const TypeAbsenceEleve& APrecedente);

  // Whether the pupil attends the morning and the afternoon of ADate (both
  // true unless the settings ask for the courses to be checked).
  void PresenceCoursDemiJournees(uint32_t AEleve, TDateTime ADate, bool& AMatin, bool& AApresMidi);

  // ---- Lists (the pupil's by increasing PlaceDebut; all pupils' by
  // article number)
  TCardinalDynArray AbsencesDEleveALaDate(uint32_t AEleve, TDateTime ADate);
  TCardinalDynArray AbsencesDEleveEntrePlaces(uint32_t AEleve, uint32_t APremiere, uint32_t ADerniere);
  TCardinalDynArray AbsencesDEleveEntreDates(uint32_t AEleve, TDateTime ADebut, TDateTime AFin);
  TCardinalDynArray AbsencesEntreDates(TDateTime ADebut, TDateTime AFin);

 private:
  uint32_t PlacesParJour() const;
  uint32_t PlaceCoupure() const;
  // A date of the school year, on an open week day, no holiday.
  bool EstJourDeCours(TDateTime ADate) const;
  bool EstPlaceDeCours(uint32_t APlace) const;
  // Whether each half of ADate counts for the pupil: not free in the flags,
  // attended and not an internship day.
  void DemiJourneesComptees(uint32_t AEleve, TDateTime ADate, const TypeDemiJoursLibres& AJoursLibres, bool& AMatin,
                            bool& AApresMidi);

  TXiAbsenceEleve* FAbsencesEleve;
  TXiMotifAbsenceEleve* FMotifsAbsenceEleve;
  TXiCours* FCours;
  TParametresAbsenceEleve* FParametresAbsenceEleve;
  TParametresGrille* FParametresGrille;
  TRequetesCoursDEleve* FRequetesCoursDEleve;
  TRequetesPlaces* FRequetesPlaces;
  TRequetesDispense* FRequetesDispense;
  TRequetesStage* FRequetesStage;
};
