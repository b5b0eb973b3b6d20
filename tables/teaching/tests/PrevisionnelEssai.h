#pragma once
// Test stand-in for the next-year forecast: the forecast settings (15 pupils
// per group), levels, disciplines, subjects, weightings and MEF, then the
// forecast alignments, classes, services and courses and their links to the
// MEF, created in the school base's order with every reference declared; the
// blank subject and the default weighting (1/1) made and registered as their
// managers do. Helpers create rows through the client/server creation, with
// the tables' defaults.
#include <cstdint>
#include <functional>
#include <memory>

#include "tables/settings/ParametresTrv_Previsionnel.h"
#include "tables/structure/TableTrv_Discipline.h"
#include "tables/administrative-import/TableTrv_DisciplineGEP.h"
#include "tables/structure/TableTrv_MEF.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/structure/TableTrv_Niveau.h"
#include "tables/forecast/TableTrv_AlignementMatierePrevisionnel.h"
#include "tables/forecast/TableTrv_AlignementPrevisionnel.h"
#include "tables/forecast/TableTrv_ClassePrev.h"
#include "tables/forecast/TableTrv_CoursPrevisionnel.h"
#include "tables/timetable/TableTrv_Ponderation.h"
#include "tables/forecast/TableTrv_RelationClassePrevMEF.h"
#include "tables/forecast/TableTrv_RelationMatiereMEF.h"
#include "tables/forecast/TableTrv_RelationRelationsMatiereMEF.h"
#include "tables/forecast/TableTrv_RelationServicePrevisionnelMatiereMEF.h"
#include "tables/forecast/TableTrv_ServicePrevisionnel.h"

// ANombre hours.
TypeDuree HeuresPrevisionnelEssai(double ANombre);

struct TPrevisionnelEssai {
  TPrevisionnelEssai();
  ~TPrevisionnelEssai();

  // Every forecast table's forbidden values, as after a read.
  void DeclarerValeursInterdites();

  uint32_t CreerNiveau(const char16_t* ALibelle);
  uint32_t CreerDiscipline(const char16_t* ANom);
  uint32_t CreerMatiere(const char16_t* ALibelle);
  uint32_t CreerPonderation(double ANumerateur, double ADenominateur);
  uint32_t CreerMEF(const char16_t* ACode);
  uint32_t CreerAlignement(uint32_t AMatiere);
  uint32_t CreerAlignementMatiere(uint32_t AMatiere, uint32_t AAlignement);
  uint32_t CreerClassePrev(const char16_t* ANom, uint32_t ANiveau = 0);
  // A service of the class and subject with the table's defaults, then
  // AModifier's changes.
  uint32_t CreerService(uint32_t AClassePrev, uint32_t AMatiere,
                        const std::function<void(TypeServicePrevisionnel&)>& AModifier = {});
  // A service made root: its own father.
  uint32_t CreerServiceRacine(uint32_t AClassePrev, uint32_t AMatiere,
                              const std::function<void(TypeServicePrevisionnel&)>& AModifier = {});
  uint32_t CreerCours(uint32_t AService, uint32_t AAlignement, uint32_t ANiveau = 0);
  uint32_t CreerClassePrevMEF(uint32_t AClassePrev, uint32_t AMEF, uint32_t AEffectif);
  // A subject-MEF relation with the table's defaults, then AModifier's
  // changes; made its own mother when AMere is set.
  uint32_t CreerRelationMatiereMEF(uint32_t AMEF, uint32_t AMatiere, bool AMere = true,
                                   const std::function<void(TypeRelationMatiereMEF&)>& AModifier = {});
  // A daughter relation of AMere (its NumeroRelationMere), and the link.
  uint32_t CreerRelationFille(uint32_t AMere, uint32_t AMatiere,
                              const std::function<void(TypeRelationMatiereMEF&)>& AModifier = {});
  uint32_t CreerLienServiceRelation(uint32_t AService, uint32_t ARelation);

  uint32_t MatiereVide = 0;
  uint32_t PonderationParDefaut = 0;
  std::unique_ptr<TParametresPrevisionnel> Previsionnel;
  std::unique_ptr<TXiNiveau> Niveaux;
  std::unique_ptr<TXiDisciplineGEP> DisciplinesGEP;
  std::unique_ptr<TXiDiscipline> Disciplines;
  std::unique_ptr<TXiMatiere> Matieres;
  std::unique_ptr<TXiPonderation> Ponderations;
  std::unique_ptr<TXiMEF> MEF;
  std::unique_ptr<TXiAlignementPrevisionnel> Alignements;
  std::unique_ptr<TXiAlignementMatierePrevisionnel> AlignementsMatieres;
  std::unique_ptr<TXiClassePrev> ClassesPrev;
  std::unique_ptr<TXiServicePrevisionnel> Services;
  std::unique_ptr<TXiCoursPrevisionnel> Cours;
  std::unique_ptr<TXiRelationClassePrevMEF> ClassesPrevMEF;
  std::unique_ptr<TXiRelationMatiereMEF> RelationsMatiereMEF;
  std::unique_ptr<TXiRelationRelationsMatiereMEF> RelationsRelations;
  std::unique_ptr<TXiRelationServicePrevisionnelMatiereMEF> ServicesMatiereMEF;
};
