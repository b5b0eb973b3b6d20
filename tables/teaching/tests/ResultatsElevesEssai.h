#pragma once
// Test stand-in for the pupils' results per element, competence and
// sub-item: the pupils' pillar validations fixture (services, competence
// framework, validations), civilities, staff and former teachers, the three
// result tables with the genre associations of the individuals and every
// reference declared, and, ready for the tests, a pupil, one element of the
// maths pillar with a competence and a sub-item, an acquisition level and a
// validation of the pupil.
#include <cstdint>
#include <memory>

#include "datacore/Referencement.h"
#include "tables/people/TableTrv_Civilite.h"
#include "tables/people/TableTrv_Personnel.h"
#include "tables/people/TableTrv_ProfesseurHistorique.h"
#include "tables/marks/TableTrv_RelationEleveCompetence.h"
#include "tables/marks/TableTrv_RelationEleveElementPilier.h"
#include "tables/marks/TableTrv_RelationEleveSousItem.h"
#include "tables/teaching/tests/CompetencesElevesEssai.h"

struct TResultatsElevesEssai {
  TResultatsElevesEssai();
  ~TResultatsElevesEssai();

  // Plain rows of the tables of others.
  uint32_t CreerPersonnel(const char16_t* ANom);
  uint32_t CreerProfesseurHistorique(const char16_t* ANom);

  // Through the client/server creation, with the table's defaults.
  uint32_t CreerResultatElement(uint32_t AEleve, uint32_t AElement, uint32_t AValidation, uint32_t ANiveau = 0);
  uint32_t CreerResultatCompetence(uint32_t AEleve, uint32_t ACompetence, uint32_t AValidation, uint32_t ANiveau = 0,
                                   TypeGenreIndividu AGenre = tGI_Administratif, uint32_t AIndividu = 0);
  uint32_t CreerResultatSousItem(uint32_t AEleve, uint32_t ASousItem, uint32_t AValidation, uint32_t ANiveau = 0,
                                 TypeGenreIndividu AGenre = tGI_Administratif, uint32_t AIndividu = 0);

  TCompetencesElevesEssai CE;
  TAssocParGenreValeurEtTable Assoc;
  std::unique_ptr<TXiCivilite> Civilites;
  std::unique_ptr<TXiPersonnel> Personnels;
  std::unique_ptr<TXiProfesseurHistorique> ProfesseursHistoriques;
  std::unique_ptr<TXiRelationEleveElementPilier> ResultatsElements;
  std::unique_ptr<TXiRelationEleveCompetence> ResultatsCompetences;
  std::unique_ptr<TXiRelationEleveSousItem> ResultatsSousItems;

  uint32_t Eleve = 0;
  uint32_t Element = 0;
  uint32_t Competence = 0;
  uint32_t SousItem = 0;
  uint32_t Niveau = 0;
  uint32_t Validation = 0;  // the pupil's validation of the maths pillar at P3
};
