#pragma once
// Test stand-in for the timetable engine's tables: the rooms and course
// resources test base (classes, subjects, teachers, groups, class parts,
// rooms, courses and their reference tables, built-in rows made), with the
// course labels and simulations, then the subject constraints, relaxations,
// optimiser preferences, room-group priorities, violations and their course
// links, course links, course-label links, precisions, class-simulation
// links and site journeys, linked as a school base links them (genre
// associations of the resource kinds, references declared). Helpers create
// rows through the client/server creation, with the tables' defaults.
#include <cstdint>
#include <functional>
#include <memory>

#include "tables/timetable/TableTrv_ContrainteMatiereClasse.h"
#include "tables/timetable/TableTrv_EtiquetteCours.h"
#include "tables/timetable/TableTrv_PrefsOptim.h"
#include "tables/timetable/TableTrv_PrioriteRessourceGroupeDeSalles.h"
#include "tables/timetable/TableTrv_RelationAssouplissementMatiereRessource.h"
#include "tables/marks/TableTrv_RelationClasseSimulation.h"
#include "tables/timetable/TableTrv_RelationCours.h"
#include "tables/timetable/TableTrv_RelationCoursEtiquette.h"
#include "tables/timetable/TableTrv_RelationViolationCours.h"
#include "tables/timetable/TableTrv_SaisiePrecision.h"
#include "tables/marks/TableTrv_Simulation.h"
#include "tables/timetable/TableTrv_TrajetSite.h"
#include "tables/timetable/TableTrv_Violation.h"
#include "tables/teaching/tests/SallesEtRessourcesEssai.h"

struct TContraintesEssai {
  TContraintesEssai();
  ~TContraintesEssai();

  // The empty room made, then every table's forbidden values declared, as
  // after a read (the empty class, teacher, class part and the blank subject
  // exist from the start).
  void DeclarerValeursInterdites();

  uint32_t ClasseVide() const;
  uint32_t MatiereVide() const;
  uint32_t CreerClasse(const char16_t* ANom) { return Base.CreerClasse(ANom); }
  uint32_t CreerMatiere(const char16_t* ACode);

  uint32_t CreerContrainte(uint32_t AClasse, uint32_t AMatiere1, uint32_t AMatiere2,
                           TypeIncompatibiliteMatiereClasse AIncompatibilite, uint32_t AMaxHeures = 0);
  uint32_t CreerAssouplissement(TypeDiagnostic ADiagnostic, TypeGenreRessource AGenre, uint32_t ARessource,
                                uint32_t AMatiere,
                                TypeOrigineCreationRelationAssouplissementMatiereRessource AOrigine = OCRAMR_Utilisateur);
  uint32_t CreerPref(TypeGenreRessource AGenre, uint32_t ARessource, TypePrefAmenagementOptim APreference = paoAucune);
  uint32_t CreerPriorite(uint32_t AGroupeDeSalles, TypeGenreRessource AGenre, uint32_t ARessource,
                         uint32_t APriorite);
  uint32_t CreerViolation(TypeGenreRessource AGenre, uint32_t ARessource, TypeDiagnostic ADiagnostic,
                          uint32_t AContrainte = 0, const std::function<void(TypeViolation&)>& AModifier = {});
  uint32_t CreerRelationViolation(uint32_t AViolation, uint32_t ACours, uint32_t AComplice = 0);
  uint32_t CreerRelationCours(uint32_t APere, uint32_t AFils);
  uint32_t CreerEtiquette(const char16_t* ARaison);
  uint32_t CreerRelationEtiquette(uint32_t ACours, uint32_t AEtiquette, uint32_t ASemaine);
  uint32_t CreerPrecision(uint32_t ARelationCoursRessource, int32_t AIndice);
  uint32_t CreerSimulation(const char16_t* ALibelle);
  uint32_t CreerRelationSimulation(uint32_t AClasse, uint32_t ASimulation);
  uint32_t CreerSite(const char16_t* ANom);
  uint32_t CreerTrajet(uint32_t ASiteA, uint32_t ASiteB, double ADureeJours = 0);

  TSallesEtRessourcesEssai Base;
  TXiClasse* Classes;
  TXiMatiere* Matieres;
  std::unique_ptr<TXiEtiquetteCours> Etiquettes;
  std::unique_ptr<TXiSimulation> Simulations;
  std::unique_ptr<TXiContrainteMatiereClasse> Contraintes;
  std::unique_ptr<TXiRelationAssouplissementMatiereRessource> Assouplissements;
  std::unique_ptr<TXiPrefsOptim> Prefs;
  std::unique_ptr<TXiPrioriteRessourceGroupeDeSalles> Priorites;
  std::unique_ptr<TXiViolation> Violations;
  std::unique_ptr<TXiRelationViolationCours> RelationsViolation;
  std::unique_ptr<TXiRelationCours> RelationsCours;
  std::unique_ptr<TXiRelationCoursEtiquette> RelationsEtiquette;
  std::unique_ptr<TXiSaisiePrecision> Precisions;
  std::unique_ptr<TXiRelationClasseSimulation> RelationsSimulation;
  std::unique_ptr<TXiTrajetSite> Trajets;
};
