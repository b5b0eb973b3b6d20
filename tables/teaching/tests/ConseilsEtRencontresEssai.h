#pragma once
// Test stand-in for the class councils and the parent meetings: the grid,
// the school year, grading periods, classes, teachers, pupils and subjects
// of the services' stand-in; the courses, calendar periods and sites of the
// timetable's; staff, guardians and rooms of its own (plain rows); then the
// council and meeting tables with the genre associations of their kinds and
// every reference declared.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "tables/people/TableTrv_Personnel.h"
#include "tables/people/TableTrv_Responsable.h"
#include "tables/reference/tests/VecteursNumeros.h"
#include "tables/meetings/TableTrv_ConseilDeClasse.h"
#include "tables/meetings/TableTrv_ConvocationConseil.h"
#include "tables/meetings/TableTrv_CoursGenantSession.h"
#include "tables/meetings/TableTrv_DisponibiliteRencontre.h"
#include "tables/meetings/TableTrv_HoraireSession.h"
#include "tables/meetings/TableTrv_IndisponibiliteConseil.h"
#include "tables/meetings/TableTrv_IndisponibiliteParticipantConseil.h"
#include "tables/meetings/TableTrv_RelationClasseSessionRencontre.h"
#include "tables/meetings/TableTrv_RelationRencontreMatiere.h"
#include "tables/meetings/TableTrv_RelationRencontreResponsable.h"
#include "tables/meetings/TableTrv_RelationSessionRencontreProfSalle.h"
#include "tables/meetings/TableTrv_Rencontre.h"
#include "tables/timetable/TableTrv_Salle.h"
#include "tables/meetings/TableTrv_SessionConseil.h"
#include "tables/meetings/TableTrv_SessionRencontre.h"
#include "tables/teaching/tests/BaseCoursEssai.h"
#include "tables/teaching/tests/ServicesEtPeriodesEssai.h"

struct TConseilsEtRencontresEssai {
  TConseilsEtRencontresEssai();
  ~TConseilsEtRencontresEssai();

  // Plain rows of the tables of others.
  uint32_t CreerPersonnel(const char16_t* ANom);
  uint32_t CreerResponsable(const char16_t* ANom);
  uint32_t CreerSalle(const char16_t* ANom);
  // The empty teacher, class and room made and registered with their
  // tables, as their managers do.
  void CreerLignesVides();
  // A course with the timetable's defaults, then AModifier's changes.
  uint32_t CreerCours(const std::function<void(TypeCours&)>& AModifier = {});

  // Through the client/server creation, with the table's defaults.
  uint32_t CreerSession(const char16_t* ALibelle);
  uint32_t CreerConseil(uint32_t ASession, uint32_t ACours, bool AEstExtrait = true);
  uint32_t CreerConvocation(uint32_t AConseil, TypeGenreConvocationConseil AGenre, uint32_t AConvoque);
  uint32_t CreerSessionRencontre(const char16_t* ALibelle);
  uint32_t CreerRencontre(uint32_t ASession, uint32_t AEleve, uint32_t AProfesseur,
                          const std::function<void(TypeRencontre&)>& AModifier = {});

  TServicesEtPeriodesEssai Services;
  TBaseCoursEssai Cours;
  TXiPeriodeNotation* Periodes;
  TXiClasse* Classes;
  TXiProfesseur* Professeurs;
  TXiEleve* Eleves;
  TXiMatiere* Matieres;
  std::unique_ptr<TXiPersonnel> Personnels;
  std::unique_ptr<TXiResponsable> Responsables;
  std::unique_ptr<TXiSalle> Salles;
  std::unique_ptr<TXiSessionConseil> Sessions;
  std::unique_ptr<TXiConseilDeClasse> Conseils;
  std::unique_ptr<TXiConvocationConseil> Convocations;
  std::unique_ptr<TXiHoraireSession> Horaires;
  std::unique_ptr<TXiCoursGenantSession> CoursGenants;
  std::unique_ptr<TXiIndisponibiliteParticipantConseil> IndisponibilitesParticipants;
  std::unique_ptr<TXiSessionRencontre> SessionsRencontre;
  std::unique_ptr<TXiRencontre> Rencontres;
  std::unique_ptr<TXiRelationRencontreResponsable> RelationsResponsables;
  std::unique_ptr<TXiDisponibiliteRencontre> Disponibilites;
  std::unique_ptr<TXiRelationClasseSessionRencontre> RelationsClasses;
  std::unique_ptr<TXiRelationSessionRencontreProfSalle> RelationsProfSalle;
  std::unique_ptr<TXiRelationRencontreMatiere> RelationsMatieres;
  std::unique_ptr<TXiIndisponibiliteConseil> IndisponibilitesConseils;
};

// Fixes the program clock for the object's life.
struct THorlogeConseilsEssai {
  explicit THorlogeConseilsEssai(TDateTime AInstant);
  ~THorlogeConseilsEssai();
};
