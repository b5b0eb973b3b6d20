#pragma once
// Test stand-in for the subject relations of pupils and classes: the
// assessments and coefficients test base (subjects, classes, pupils, grading
// periods, meta-subjects, coefficient sets), a MEF table, the empty class
// and the blank subject made and registered as their managers do, then the
// pupil-subject, pupil-meta-subject, pupil-coefficient-set, class-subject
// and class-MEF links, with every reference declared. Helpers create rows
// through the client/server creation, with the tables' defaults.
#include <cstdint>
#include <memory>

#include "tables/structure/TableTrv_MEF.h"
#include "tables/structure/TableTrv_RelationClasseMEF.h"
#include "tables/structure/TableTrv_RelationClasseMatiere.h"
#include "tables/marks/TableTrv_RelationEleveJeuCoefficient.h"
#include "tables/forecast/TableTrv_RelationMatiereEleve.h"
#include "tables/forecast/TableTrv_RelationMetaMatiereEleve.h"
#include "tables/teaching/tests/DevoirsEtCoefficientsEssai.h"

struct TRelationsMatieresElevesEssai : TDevoirsEtCoefficientsEssai {
  TRelationsMatieresElevesEssai();
  ~TRelationsMatieresElevesEssai();

  // Every link table's forbidden values, as after a read.
  void DeclarerValeursInterdites();

  // A plain MEF row of that code.
  uint32_t CreerMEF(const char16_t* ACode);
  uint32_t CreerMatiereEleve(TypeGenreAnnee AGenreAnnee, uint32_t AEleve, uint32_t AMatiere, uint32_t AOrdre,
                             TypeModaliteDElection AModalite = TypeModaliteDElection::SansModalite);
  uint32_t CreerMetaMatiereEleve(uint32_t AMetaMatiere, uint32_t AEleve, uint32_t AMatiere);
  uint32_t CreerEleveJeu(uint32_t AEleve, uint32_t AJeu, uint32_t APeriode);
  uint32_t CreerClasseMatiere(uint32_t AClasse, uint32_t AMatiere);
  uint32_t CreerClasseMEF(uint32_t AClasse, uint32_t AMEF);

  uint32_t ClasseVide = 0;
  uint32_t MatiereVide = 0;
  std::unique_ptr<TXiMEF> MEF;
  std::unique_ptr<TXiRelationMatiereEleve> MatieresEleves;
  std::unique_ptr<TXiRelationMetaMatiereEleve> MetaMatieresEleves;
  std::unique_ptr<TXiRelationEleveJeuCoefficient> ElevesJeux;
  std::unique_ptr<TXiRelationClasseMatiere> ClassesMatieres;
  std::unique_ptr<TXiRelationClasseMEF> ClassesMEF;
};
