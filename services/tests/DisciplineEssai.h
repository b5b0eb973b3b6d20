#pragma once
// The fixture of the school-discipline services' tests (punishments and
// their scheduled executions, postponements, sanctions, late arrivals): a
// test base with every local service of the program on its list (incident
// files and their elements, the absences' and late arrivals' follow-ups,
// meal absences, pupils...), and the rows these services read, made
// straight in the tables:
// - a grid of ten places a day (slots 0 to 9, one an hour from 8:00,
//   afternoons from slot 5), Monday to Friday open, over the school year
//   Monday 1 September 2025 (week 1) to Friday 3 July 2026, with a public
//   holiday on Tuesday 11 November 2025; lunch and dinner activated;
// - today fixed on Wednesday 14 January 2026 at 10:00 (week 20);
// - class 6A and its weekly timetable: French on Monday slots 1-2 (two
//   places, teacher Prof1), maths on Tuesday slot 3 and history on Thursday
//   slot 6 (teacher Prof2);
// - Eleve, a half-boarder of 6A who lunches on Monday, Tuesday, Thursday and
//   Friday, whose guardian receives his news, is allowed SMS and has a
//   mobile; Interne, a boarder of 6A (lunch and dinner Monday to Thursday,
//   lunch on Friday), whose guardian is allowed SMS but has no mobile;
//   Externe, of 6A too, no meal and no guardian;
// - the natures, reasons, templates, staff member, incident objects and
//   place below, the late arrivals' default templates "LTR" and "STR" set in
//   the absence settings (by ident, their idents apart from their numbers).
// A test makes its service under test with CreerService<T>(B.Liste(),
// &Base(), B.NetBase()) (replacing the registry's) and takes it from the
// list; D.Simuler replaces another callee by a double.
//   class Punitions : public TDisciplineEssai {};
//   TEST_F(Punitions, X) { ... Place(Lundi(20), 2) ... }
// Main thread only.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/DateHeure.h"
#include "services/tests/BaseServicesEssai.h"
#include "services/tests/DoublesServicesEssai.h"

class TBaseXiTrv;

class TDisciplineEssai : public ::testing::Test {
 protected:
  static constexpr uint32_t cPlacesParJour = 10;
  // Wednesday 14 January 2026, 10:00.
  static TDateTime Aujourdhui();
  // Monday of school week ASemaine.
  static TDateTime Lundi(int32_t ASemaine);

  void SetUp() override;
  void TearDown() override;

  TBaseXiTrv& Base() const;
  // The absolute place of slot ATranche (0 to 9) of ADate.
  uint32_t Place(TDateTime ADate, uint32_t ATranche) const;
  // A weekly placed course of that subject (a child of APere when given),
  // without resources; its number.
  uint32_t Cours(uint32_t APlace, uint32_t ADuree, uint32_t AMatiere, uint32_t APere = 0);
  // 6A and the teacher given to the course, the class with the subject.
  void RessourcesDeCours(uint32_t ACours, uint32_t AMatiere, uint32_t AProfesseur);
  // The follow-up rows of kind GAR_Retard of the late arrival, ascending.
  std::vector<uint32_t> SuivisDeRetard(uint32_t ARetard) const;
  // The follow-up service replaced by a recording double that writes and
  // deletes the rows through the table, inside the caller's transaction,
  // for the tests that count its calls or make one fail.
  void SimulerSuivis();

  TBaseServicesEssai B;
  TDoublesServices D{B.Liste()};

  // The timetable.
  uint32_t Classe = 0;  // 6A
  uint32_t Prof1 = 0, Prof2 = 0;
  uint32_t Francais = 0, Maths = 0, Histoire = 0;
  uint32_t CoursFrancais = 0;   // Monday, weekly places 1 and 2, Prof1
  uint32_t CoursMaths = 0;      // Tuesday, weekly place 13, Prof2
  uint32_t CoursHistoire = 0;   // Thursday, weekly place 36, Prof2
  TDateTime JourFerie = 0;      // Tuesday 11 November 2025

  // The pupils, their regimes and guardians.
  uint32_t Eleve = 0, Interne = 0, Externe = 0;
  uint32_t RegimeDemiPension = 0, RegimeInternat = 0;
  uint32_t ResponsableJoignable = 0;    // Eleve's
  uint32_t ResponsableSansPortable = 0; // Interne's

  // Templates: the late arrivals' defaults ("LTR", "STR"), and those of the
  // natures and of the reason below.
  uint32_t LettreRetard = 0, SMSRetard = 0;
  uint32_t LettrePunition = 0, SMSPunition = 0;
  uint32_t LettreSanction = 0, SMSSanction = 0;
  uint32_t LettreMotif = 0, SMSMotif = 0;

  // Punishment natures: the built-in course exclusion (LettrePunition,
  // SMSPunition), the built-in detention and extra homework (no template).
  uint32_t NatureExclusionCours = 0, NatureRetenue = 0, NatureDevoir = 0;
  // Sanction natures, one per kind that matters; the temporary exclusion
  // has LettreSanction and SMSSanction, the others no template.
  uint32_t NatureAvertissement = 0, NatureExclusionTemporaire = 0, NatureExclusionDefinitive = 0;
  uint32_t NatureExclusionInternat = 0, NatureExclusionDP = 0;
  // Lateness reasons: one with LettreMotif and SMSMotif, one without
  // template.
  uint32_t MotifAvecModeles = 0, MotifSansModele = 0;

  uint32_t Personnel = 0;
  // Incident objects that require a file or not, and an incident place.
  uint32_t ObjetAvecDossier = 0, ObjetSansDossier = 0;
  uint32_t Lieu = 0;
};
