#pragma once
// Test stand-in for the competence evaluations: the services fixture
// (classes, groups, subjects, teachers, pupils, levels, services), the
// competence framework fixture, civilities and staff, then the former
// teachers, evaluations, historical evaluations, evaluation links and
// pupils' results, with the genre associations of owners, resources and
// evaluation kinds and every reference declared.
#include <cstdint>
#include <memory>
#include <string>

#include "datacore/Referencement.h"
#include "tables/people/TableTrv_Civilite.h"
#include "tables/people/TableTrv_Personnel.h"
#include "tables/marks/TableTrv_Evaluation.h"
#include "tables/marks/TableTrv_EvaluationHistorique.h"
#include "tables/people/TableTrv_ProfesseurHistorique.h"
#include "tables/marks/TableTrv_RelationEvaluationEleve.h"
#include "tables/marks/TableTrv_RelationEvaluationSousItem.h"
#include "tables/teaching/tests/BaseCompetencesEssai.h"
#include "tables/teaching/tests/ServicesEtPeriodesEssai.h"

struct TEvaluationsEssai {
  TEvaluationsEssai();
  ~TEvaluationsEssai();

  // Plain rows of the tables of others.
  uint32_t CreerPersonnel(const char16_t* ANom);
  uint32_t CreerCivilite(const char16_t* ANom);

  // Through the client/server creation, with the table's defaults.
  uint32_t CreerProfesseurHistorique(const char16_t* ANom, const char16_t* APrenom, uint32_t ACivilite = 0);
  // A teacher's evaluation on a service.
  uint32_t CreerEvaluationDeService(const char16_t* ALibelle, uint32_t AService, uint32_t AProfesseur,
                                    bool AEstExtrait = true);
  // A staff member's evaluation on a resource and a subject.
  uint32_t CreerEvaluationDePersonnel(const char16_t* ALibelle, uint32_t APersonnel, TypeGenreRessource AGenre,
                                      uint32_t ARessource, uint32_t AMatiere);
  uint32_t CreerEvaluationHistorique(const char16_t* ALibelle, TypeGenreIndividu AGenre, uint32_t AIndividu,
                                     uint32_t AMatiere, uint32_t ANiveau, uint32_t AMatiereLVE = 0);
  uint32_t CreerLien(TypeGenreEvaluation AGenre, uint32_t AEvaluation, uint32_t ASousItem, uint32_t ACompetence);
  uint32_t CreerResultat(uint32_t ALien, uint32_t AEleve, uint32_t ANiveau = 0);

  TServicesEtPeriodesEssai SP;
  TBaseCompetencesEssai BC;
  TAssocParGenreValeurEtTable Assoc;
  std::unique_ptr<TXiCivilite> Civilites;
  std::unique_ptr<TXiPersonnel> Personnels;
  std::unique_ptr<TXiProfesseurHistorique> ProfesseursHistoriques;
  std::unique_ptr<TXiEvaluation> Evaluations;
  std::unique_ptr<TXiEvaluationHistorique> EvaluationsHistoriques;
  std::unique_ptr<TXiRelationEvaluationSousItem> Liens;
  std::unique_ptr<TXiRelationEvaluationEleve> Resultats;
};

// The numbers of a list or a set, as "[1, 2]".
std::string TexteNumerosEvaluations(const TypeListeCardinal& AListe);
std::string TexteNumerosEvaluations(const TypeEnsembleCardinal& AEnsemble);
std::string TexteNumerosEvaluations(std::initializer_list<uint32_t> ANumeros);
