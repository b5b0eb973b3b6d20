#pragma once
// Test stand-in for the assessments, pupils' marks, assessment-service links,
// coefficient sets, simulations, general coefficients and meta-subject links:
// the services and grading periods base, plus meta-subjects (plain rows made
// without their table's defaults), then these tables, with every reference
// declared.
#include <cstdint>
#include <memory>

#include "platform/DateHeure.h"
#include "tables/structure/TableTrv_MetaMatiere.h"
#include "tables/marks/TableTrv_CoefficientGeneral.h"
#include "tables/marks/TableTrv_Devoir.h"
#include "tables/marks/TableTrv_JeuCoefficient.h"
#include "tables/marks/TableTrv_NoteDEleve.h"
#include "tables/marks/TableTrv_RelationDevoirService.h"
#include "tables/forecast/TableTrv_RelationNiveauMetaMatiere.h"
#include "tables/marks/TableTrv_RelationProfMetaMatiere.h"
#include "tables/marks/TableTrv_Simulation.h"
#include "tables/teaching/tests/ServicesEtPeriodesEssai.h"

struct TDevoirsEtCoefficientsEssai : TServicesEtPeriodesEssai {
  TDevoirsEtCoefficientsEssai();
  ~TDevoirsEtCoefficientsEssai();

  uint32_t CreerMetaMatiere(const char16_t* ALibelle);
  // A service of a new subject for a class, through the service table's creation.
  uint32_t CreerServiceSimple(const char16_t* AMatiere);

  // Through the client/server creation, with the tables' defaults.
  uint32_t CreerDevoir(uint32_t AService, TDateTime ADate, TDateTime ADateCreation = 0);
  uint32_t CreerNote(uint32_t ADevoir, uint32_t AEleve, TypeNote ANote);
  uint32_t CreerRelationDevoirService(uint32_t ADevoir, uint32_t AService, uint32_t APeriodeSecondaire = 0);
  uint32_t CreerJeu(uint32_t AClasse, uint32_t APeriode, const char16_t* ALibelle);
  uint32_t CreerSimulation(uint32_t AProfesseur, const char16_t* ALibelle);
  uint32_t CreerCoefficient(uint32_t AMatiere, uint32_t AClasse, uint32_t APeriode, uint32_t ASimulation = 0,
                            uint32_t AJeu = 0);
  uint32_t CreerRelationNiveau(uint32_t AMetaMatiere, uint32_t ANiveau, uint32_t AOrdre, bool AEstAffiche = true);
  uint32_t CreerRelationProf(uint32_t AMetaMatiere, uint32_t ANiveau, uint32_t AProfesseur);

  std::unique_ptr<TXiMetaMatiere> MetaMatieres;
  std::unique_ptr<TXiDevoir> Devoirs;
  std::unique_ptr<TXiNoteDEleve> Notes;
  std::unique_ptr<TXiRelationDevoirService> RelationsDevoir;
  std::unique_ptr<TXiJeuCoefficient> Jeux;
  std::unique_ptr<TXiSimulation> Simulations;
  std::unique_ptr<TXiCoefficientGeneral> Coefficients;
  std::unique_ptr<TXiRelationNiveauMetaMatiere> RelationsNiveauMeta;
  std::unique_ptr<TXiRelationProfMetaMatiere> RelationsProfMeta;
};
