#pragma once
// The punishments of the current base: a pupil's punishments, course
// exclusions over a range, the tests on a punishment, the default criteria
// of the punishment lists, the corrections made after loading an older
// base, and the offer to depersonalise punishments older than a year.
// Never instantiated; main thread only.
#include <cstdint>
#include <map>

#include "domain/VlmAbsenceEleve.h"
#include "domain/VlmOutilsBase.h"
#include "foundation/TypeEnsemble.h"
#include "foundation/TypeListe.h"
#include "platform/DateHeure.h"
#include "platform/Texte.h"

class TNetBase;
struct TypePunition;
struct TypeVersion;

enum TypeCritereEtape : uint8_t {
  Punitions_Toutes,
  Punitions_A_Programmer,
  Punitions_A_Effectuer,
  Punitions_Effectuees,
  Punitions_Reportees,
  Punitions_Selon_Date
};

struct TypeCriteresExtractionPunition {
  TypeDatePeriode DatesDemande;
  TypeDatePeriode DatesProgrammation;
  bool SurCritereDateDemande = false;
  TypeCritereEtape CritereEtape = Punitions_Toutes;
  TypeEnsembleCardinal TabClasses;
  TypeEnsembleCardinal TabObjetDossier;
  TypeEnsembleCardinal TabNaturePunition;
  // The requesters by kind: "aucun", "professeur", "personnel" (keys
  // compared with case).
  std::map<Chaine, TypeListeCardinal> ListeDemandeur;
  TDateTime DateDExecution = 0;
};

class TPunition {
 public:
  TPunition() = delete;

  // In request-date order.
  static TypeListeCardinal ListePunitionsDEleve(uint32_t ANumeroEleve);
  static int32_t NombrePunitionsDEleve(uint32_t ANumeroEleve);
  // Asked by that teacher at exactly ADate, of another nature than the
  // first course exclusion in label order.
  static TypeListeCardinal ListePunitionsDEleveHorsExclusionDonneeParProfesseurALaDate(uint32_t ANumeroEleve,
                                                                                       uint32_t ANumeroProfesseur,
                                                                                       TDateTime ADate);
  // Of a nature of the course-exclusion kind (a missing nature is "other").
  static bool EstUneExclusion(const TypePunition& AArticle);
  static bool EstUneExclusion(uint32_t ANumero);
  static bool AUneLettreEnvoyee(uint32_t ANumero);
  static bool AUnSMSEnvoye(uint32_t ANumero);
  // The pupil's exclusions whose place lies within the range.
  static TypeListeCardinal ListeExclusionCoursDEleve(uint32_t ANumeroEleve, uint32_t APlaceDebut, uint32_t APlaceFin);
  static int32_t NombreExclusionCoursDEleveSurLaPeriode(uint32_t ANumeroEleve, TDateTime ADateDebut,
                                                        TDateTime ADateFin);
};

namespace VlmPunition {

bool PourChaquePunition(const TypeFonctionParcours& ARoutine);
// The pupil under the pupils' cursor: his punishments of the built-in
// exclusion nature whose place's day lies between the two dates.
int32_t NombreExclusionsDeLEleveCourantSurLaPeriode(TDateTime ADateDebut, TDateTime ADateFin);
// The program-wide criteria on the request date and on the schedule.
TypeCriteresExtractionPunition& CriteresSurDateDemande();
TypeCriteresExtractionPunition& CriteresSurProgrammation();
// Both: the week of today (the year's first outside the year), every
// nature, 0 and every behaviour subject, every class, the requesters.
void InitialiserCriteresExtraction();
void ViderCriteresExtraction(TypeCriteresExtractionPunition& ACriteres);
// Both program-wide criteria back to their state at start (emptied): those
// chosen on a base that is closed, or failed to open, mean nothing for the
// next one.
void ReinitialiserCriteres();
// Below 9.0.0.8, a file for each punishment whose subject requires one;
// when the base reports a conversion, user exclusion natures of punishments
// with a place or a subject moved to the built-in one, and a blank
// scheduling row for each punishment without one. Each change is journaled
// with the punishment's ident; a refused call does not stop the others.
void CorrigerPunitionsApresChargement(const TypeVersion& AVersion, TNetBase* ANetBase);
// Dates the punishments without request date with the year's first day,
// then asks whether to depersonalise the pupils' punishments asked for
// more than 364 days ago (VlmConfirmation); on yes, one service call, then
// the count for the administrator. Not called by the load.
void ProposerDepersonnalisationDesPunitionsDePlusDUnAn();

}  // namespace VlmPunition
