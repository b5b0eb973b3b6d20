#pragma once
// Test stand-ins for the pupils' pillar validations, the class pillars and
// the exam-certificate records: the services test base (classes, groups,
// pupils, subjects, teachers, services) and the competence test base
// (pillars, levels, acquisition levels, opinions), and beside them the
// three tables with their references declared. Helpers create rows through
// the client/server creation, with the tables' defaults.
#include <cstdint>
#include <memory>

#include "tables/marks/TableTrv_InfosBrevetEleve.h"
#include "tables/marks/TableTrv_RelationClassePilierDeCompetence.h"
#include "tables/marks/TableTrv_RelationElevePilierDeCompetence.h"
#include "tables/teaching/tests/BaseCompetencesEssai.h"
#include "tables/teaching/tests/ServicesEtPeriodesEssai.h"

struct TCompetencesElevesEssai {
  TCompetencesElevesEssai();
  ~TCompetencesElevesEssai();

  uint32_t CreerValidation(uint32_t AEleve, uint32_t APilier, uint32_t APalier, uint32_t AService = 0,
                           uint32_t ANiveau = 0, const char16_t* AObservation = u"");
  uint32_t CreerRelationClasse(uint32_t AClasse, uint32_t APilier, uint32_t APalier);
  uint32_t CreerInfosBrevet(uint32_t AEleve, uint32_t APalier, uint32_t ARelation = 0, uint32_t AEvaluationA2 = 0,
                            uint32_t AAvis = 0, uint32_t ANiveauSocle = 0, TDateTime ADate = 0);
  // A subject service of the class, or of the group when AClasse is 0.
  uint32_t CreerServiceLangue(uint32_t AClasse, uint32_t AGroupe, const char16_t* AMatiere);

  TServicesEtPeriodesEssai Services;
  TBaseCompetencesEssai Competences;
  // The seven pillars of the common base exist; LVE is "LVE-A2".
  uint32_t PilierLVE = 0;
  uint32_t PilierFrancais = 0;
  uint32_t PilierMaths = 0;
  uint32_t P2 = 0;
  uint32_t P3 = 0;
  uint32_t P4 = 0;
  std::unique_ptr<TXiRelationElevePilierDeCompetence> Validations;
  std::unique_ptr<TXiRelationClassePilierDeCompetence> RelationsClasses;
  std::unique_ptr<TXiInfosBrevetEleve> InfosBrevet;
};
