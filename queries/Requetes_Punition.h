#pragma once
// TRequetesPunition: the course and teacher a pupil was excluded from, the
// postponement date of a punishment's schedule entry, and the punishments
// whose schedule entries fall in a date range under a supervisor.
//
// The tables and queries are the base object's (not owned). Main thread
// only.
#include <cstdint>

#include "datacore/RequetesXi.h"
#include "platform/DateHeure.h"
#include "platform/TableauDynamique.h"

class TXiPunition;
class TXiProgrammationPunition;
class TXiReportPunition;
class TXiCours;
class TRequetesCoursDEleve;
class TRequetesPlaces;

class TRequetesPunition : public TRequetesXi {
  MK_CLASSE(TRequetesPunition);

 public:
  TRequetesPunition(TXiPunition* APunitions, TXiProgrammationPunition* AProgrammationsPunition,
                    TXiReportPunition* AReportsPunition, TXiCours* ACours, TRequetesCoursDEleve* ARequetesCoursDEleve,
                    TRequetesPlaces* ARequetesPlaces);

  // The date of the entry's postponement; 0 when it has none.
  TDateTime DateReportProgrammation(uint32_t AProgrammation);
  // The first of the pupil's courses at exactly APlace, the pupil's subject
  // in it that week and its first teacher for the pupil; 0 for each when
  // the place is on a closed day or the pupil has no course there.
  void CoursDExclusion(uint32_t AEleve, uint32_t APlace, uint32_t& AMatiere, uint32_t& AProfesseur, uint32_t& ACours);
  // CoursDExclusion of the punishment's pupil and exclusion place.
  void InfosExclusionPunition(uint32_t APunition, uint32_t& AMatiere, uint32_t& AProfesseur, uint32_t& ACours);
  // One entry per schedule entry supervised by ASurveillant (or, with
  // AAvecNonSurveillees, supervised by nobody) whose date (its
  // postponement's when postponed) lies in [ADateDebut, ADateFin]: a
  // punishment with two such entries is listed twice.
  void PunitionsSurveilleesEntreDates(uint32_t ASurveillant, bool AAvecNonSurveillees, TDateTime ADateDebut,
                                      TDateTime ADateFin, TCardinalDynArray& APunitions);

 private:
  TXiPunition* FPunitions;
  TXiProgrammationPunition* FProgrammationsPunition;
  TXiReportPunition* FReportsPunition;
  TXiCours* FCours;
  TRequetesCoursDEleve* FRequetesCoursDEleve;
  TRequetesPlaces* FRequetesPlaces;
};
