// The pupils' subjects: one subject and one rank per pupil and year kind,
// the finders (from a rank onwards included) and the forbidden blank subject.
#include "tables/forecast/TableTrv_RelationMatiereEleve.h"

#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/reference/tests/VecteursNumeros.h"
#include "tables/teaching/tests/RelationsMatieresElevesEssai.h"

namespace TableTrv_RelationMatiereEleveTest {

namespace {

class TableTrv_RelationMatiereEleveTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FPierre = FEssai.CreerEleve(u"Pierre");
    FPaul = FEssai.CreerEleve(u"Paul");
    FMaths = FEssai.CreerMatiere(u"MATHS");
    FAnglais = FEssai.CreerMatiere(u"ANG");
    FLatin = FEssai.CreerMatiere(u"LAT");
  }

  TRelationsMatieresElevesEssai FEssai;
  uint32_t FPierre = 0, FPaul = 0, FMaths = 0, FAnglais = 0, FLatin = 0;
};

}  // namespace

TEST_F(TableTrv_RelationMatiereEleveTest, UneMatiereEtUnRangParAnnee) {
  const uint32_t r1 = FEssai.CreerMatiereEleve(IA_EnCours, FPierre, FMaths, 1, TypeModaliteDElection::Obligatoire);
  EXPECT_THROW(FEssai.CreerMatiereEleve(IA_EnCours, FPierre, FMaths, 2), EExceptionCreationImpossible);
  EXPECT_THROW(FEssai.CreerMatiereEleve(IA_EnCours, FPierre, FAnglais, 1), EExceptionCreationImpossible);
  // The same subject, or rank, in the previous year.
  const uint32_t r2 = FEssai.CreerMatiereEleve(IA_Precedente, FPierre, FMaths, 1);
  auto& relations = *FEssai.MatieresEleves;
  EXPECT_EQ(relations.NumeroRelation(IA_EnCours, FPierre, FMaths), r1);
  EXPECT_EQ(relations.NumeroRelation(IA_Precedente, FPierre, FMaths), r2);
  EXPECT_EQ(relations.NumeroRelation(IA_EnCours, FPaul, FMaths), 0u);
  EXPECT_EQ(relations.NumeroRelationDOrdre(IA_EnCours, FPierre, 1), r1);
  EXPECT_EQ(relations.NumeroRelationDOrdre(IA_EnCours, FPierre, 2), 0u);
  TypeRelationMatiereEleve relation;
  relations.LireArticle(r1, relation);
  EXPECT_EQ(relation.ModaliteDElection, TypeModaliteDElection::Obligatoire);
}

TEST_F(TableTrv_RelationMatiereEleveTest, Recherches) {
  const uint32_t p3 = FEssai.CreerMatiereEleve(IA_EnCours, FPierre, FLatin, 3);
  const uint32_t p1 = FEssai.CreerMatiereEleve(IA_EnCours, FPierre, FMaths, 1);
  const uint32_t p2 = FEssai.CreerMatiereEleve(IA_EnCours, FPierre, FAnglais, 2);
  const uint32_t pp = FEssai.CreerMatiereEleve(IA_Precedente, FPierre, FMaths, 1);
  const uint32_t a1 = FEssai.CreerMatiereEleve(IA_EnCours, FPaul, FMaths, 1);
  auto& relations = *FEssai.MatieresEleves;
  EXPECT_EQ(Vecteur(relations.NumerosRelationsDEleve(FPierre)), (std::vector<uint32_t>{p3, p1, p2, pp}));
  // By year kind, pupil, rank.
  EXPECT_EQ(Vecteur(relations.NumerosRelationsDeMatiere(FMaths)), (std::vector<uint32_t>{p1, a1, pp}));
  EXPECT_EQ(Vecteur(relations.NumerosRelationsDEleveDepuisOrdre(FPierre, IA_EnCours, 2)),
            (std::vector<uint32_t>{p2, p3}));
  EXPECT_EQ(Vecteur(relations.NumerosRelationsDEleveDepuisOrdre(FPierre, IA_EnCours, 0)),
            (std::vector<uint32_t>{p1, p2, p3}));
  EXPECT_EQ(relations.NumerosRelationsDEleveDepuisOrdre(FPierre, IA_EnCours, 4).Count(), 0);
  EXPECT_EQ(Vecteur(relations.NumerosRelationsDEleveDepuisOrdre(FPierre, IA_Precedente, 0)),
            std::vector<uint32_t>{pp});
  EXPECT_EQ(relations.NumerosRelationsDEleveDepuisOrdre(FPaul, IA_Precedente, 0).Count(), 0);
}

TEST_F(TableTrv_RelationMatiereEleveTest, References) {
  EXPECT_THROW(FEssai.CreerMatiereEleve(IA_EnCours, 0, FMaths, 1), EExceptionReferencementInvalide);
  EXPECT_THROW(FEssai.CreerMatiereEleve(IA_EnCours, FPierre, 0, 1), EExceptionReferencementInvalide);
  EXPECT_NE(FEssai.CreerMatiereEleve(IA_EnCours, FPierre, FEssai.MatiereVide, 1), 0u);
  FEssai.DeclarerValeursInterdites();
  EXPECT_THROW(FEssai.CreerMatiereEleve(IA_EnCours, FPaul, FEssai.MatiereVide, 1), EExceptionReferencementInvalide);
}

}  // namespace TableTrv_RelationMatiereEleveTest
