#pragma once
// Test stand-in for the forecast teachers and structures: the services
// fixture (forecast block, levels, subjects, teachers), disciplines,
// weightings, MEFs, forecast alignments and their subjects, forecast classes
// and services and subject-MEF relations (plain rows made without their
// tables' defaults and checks), then the forecast teacher entries and their
// groupings, the structures per level and subject, the class structures
// and both link tables, with their references declared.
#include <cstdint>
#include <memory>

#include "tables/structure/TableTrv_Discipline.h"
#include "tables/structure/TableTrv_MEF.h"
#include "tables/forecast/TableTrv_AlignementMatierePrevisionnel.h"
#include "tables/forecast/TableTrv_AlignementPrevisionnel.h"
#include "tables/forecast/TableTrv_ClassePrev.h"
#include "tables/timetable/TableTrv_Ponderation.h"
#include "tables/forecast/TableTrv_ProfesseurPrevisionnel.h"
#include "tables/forecast/TableTrv_RelationMatiereMEF.h"
#include "tables/forecast/TableTrv_RelationProfesseurPrevisionnel.h"
#include "tables/forecast/TableTrv_RelationStructureMatiereMEF.h"
#include "tables/forecast/TableTrv_RelationStructureServiceClassePrev.h"
#include "tables/forecast/TableTrv_ServicePrevisionnel.h"
#include "tables/forecast/TableTrv_StructureClassePrev.h"
#include "tables/forecast/TableTrv_StructurePRV.h"
#include "tables/teaching/tests/ServicesEtPeriodesEssai.h"

struct TPrevisionnelStructuresEssai {
  TPrevisionnelStructuresEssai();
  ~TPrevisionnelStructuresEssai();

  // Plain rows of the tables of others.
  uint32_t CreerDiscipline(const char16_t* ANom);
  uint32_t CreerPonderation(double ANumerateur);
  uint32_t CreerMEF(const char16_t* ACode);
  uint32_t CreerAlignementMatiere(uint32_t AMatiere);
  uint32_t CreerServicePrev();
  uint32_t CreerRelationMatiereMEF(uint32_t AMatiere, uint32_t AMEF, uint32_t ADiscipline);

  // Through the client/server creation, with the table's defaults.
  uint32_t CreerEntree(uint32_t AAlignementMatiere, uint32_t ASouhaite, uint32_t APropose, uint32_t ADiscipline = 0,
                       bool AProfDeLaDiscipline = false);
  uint32_t CreerGroupement(uint32_t APere, uint32_t AFils);
  uint32_t CreerStructure(uint32_t ANiveau, uint32_t AMatiere, uint32_t ASousMatiere, uint32_t APonderation,
                          double ADureeMEF = 1, uint32_t ADiscipline = 0);
  uint32_t CreerLienMEF(uint32_t AStructure, uint32_t ARelationMatiereMEF);
  uint32_t CreerStructureClasse(uint32_t ADiscipline, TypeGenreDureePrev AGenre);
  uint32_t CreerLienService(uint32_t AStructure, uint32_t AService);

  TServicesEtPeriodesEssai SP;
  std::unique_ptr<TXiDiscipline> Disciplines;
  std::unique_ptr<TXiPonderation> Ponderations;
  std::unique_ptr<TXiMEFGEP> MEFGEP;
  std::unique_ptr<TXiMEF> MEFs;
  std::unique_ptr<TXiAlignementPrevisionnel> Alignements;
  std::unique_ptr<TXiAlignementMatierePrevisionnel> AlignementsMatieres;
  std::unique_ptr<TXiClassePrev> ClassesPrev;
  std::unique_ptr<TXiServicePrevisionnel> ServicesPrev;
  std::unique_ptr<TXiRelationMatiereMEF> RelationsMatiereMEF;
  std::unique_ptr<TXiProfesseurPrevisionnel> Entrees;
  std::unique_ptr<TXiRelationProfesseurPrevisionnel> Groupements;
  std::unique_ptr<TXiStructurePRV> Structures;
  std::unique_ptr<TXiRelationStructureMatiereMEF> LiensMEF;
  std::unique_ptr<TXiStructureClassePrev> StructuresClasses;
  std::unique_ptr<TXiRelationStructureServiceClassePrev> LiensServices;
};
