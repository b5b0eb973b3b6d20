// The courses taking part in a violation: one link per violation, course
// and accomplice, the finders and the references to courses and violations.
#include "tables/timetable/TableTrv_RelationViolationCours.h"

#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/reference/tests/VecteursNumeros.h"
#include "tables/teaching/tests/ContraintesEssai.h"

namespace TableTrv_RelationViolationCoursTest {

namespace {

class TableTrv_RelationViolationCoursTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const uint32_t classe = FEssai.CreerClasse(u"6A");
    FViolation1 = FEssai.CreerViolation(TypeGenreRessource::Classe, classe, DiagOccupe);
    FViolation2 = FEssai.CreerViolation(TypeGenreRessource::Classe, classe, DiagRecreation);
    FCours1 = FEssai.Base.CreerCours();
    FCours2 = FEssai.Base.CreerCours();
    FCoursFils = FEssai.Base.CreerCours();
    FEssai.CreerRelationCours(FCours2, FCoursFils);
  }

  TContraintesEssai FEssai;
  uint32_t FViolation1 = 0, FViolation2 = 0, FCours1 = 0, FCours2 = 0, FCoursFils = 0;
};

}  // namespace

TEST_F(TableTrv_RelationViolationCoursTest, UnLienParComplice) {
  const uint32_t sansComplice = FEssai.CreerRelationViolation(FViolation1, FCours1);
  TypeRelationViolationCours lien;
  FEssai.RelationsViolation->LireArticle(sansComplice, lien);
  EXPECT_EQ(lien.FContribution.FNumeroCompliceEsclave, 0u);
  EXPECT_EQ(lien.FContribution.FNumeroPereDeCompliceEsclave, 0u);
  EXPECT_EQ(lien.FNumeroCoursPere, FCours1);
  const uint32_t avecComplice = FEssai.CreerRelationViolation(FViolation1, FCours1, FCoursFils);
  FEssai.RelationsViolation->LireArticle(avecComplice, lien);
  EXPECT_EQ(lien.FContribution.FNumeroPereDeCompliceEsclave, FCours2);
  EXPECT_THROW(FEssai.CreerRelationViolation(FViolation1, FCours1, FCoursFils), EExceptionCreationImpossible);
  EXPECT_THROW(FEssai.CreerRelationViolation(FViolation1, FCours1), EExceptionCreationImpossible);
}

TEST_F(TableTrv_RelationViolationCoursTest, Recherches) {
  const uint32_t l1 = FEssai.CreerRelationViolation(FViolation1, FCours2, FCours1);
  const uint32_t l2 = FEssai.CreerRelationViolation(FViolation1, FCours1);
  const uint32_t l3 = FEssai.CreerRelationViolation(FViolation2, FCours1, FCoursFils);
  const uint32_t l4 = FEssai.CreerRelationViolation(FViolation1, FCoursFils, FCours1);
  // By course, then accomplice.
  EXPECT_EQ(Vecteur(FEssai.RelationsViolation->NumerosRelationsDeViolation(FViolation1)),
            (std::vector<uint32_t>{l2, l1, l4}));
  // By violation, then number.
  EXPECT_EQ(Vecteur(FEssai.RelationsViolation->NumerosRelationsDeCours(FCours1)), (std::vector<uint32_t>{l2, l3}));
  EXPECT_EQ(Vecteur(FEssai.RelationsViolation->NumerosRelationsDeCompliceEsclave(FCours1)),
            (std::vector<uint32_t>{l1, l4}));
  EXPECT_EQ(Vecteur(FEssai.RelationsViolation->NumerosRelationsDeCompliceEsclave(FCoursFils)),
            std::vector<uint32_t>{l3});
  EXPECT_EQ(FEssai.RelationsViolation->NumerosRelationsDeViolation(FViolation2 + 1).Count(), 0);
}

TEST_F(TableTrv_RelationViolationCoursTest, References) {
  EXPECT_THROW(FEssai.CreerRelationViolation(FViolation2 + 1, FCours1), EExceptionReferencementInvalide);
  EXPECT_THROW(FEssai.CreerRelationViolation(FViolation1, 0), EExceptionReferencementInvalide);
  EXPECT_THROW(FEssai.CreerRelationViolation(FViolation1, FCours1, FCoursFils + 1), EExceptionReferencementInvalide);
  FEssai.CreerRelationViolation(FViolation1, FCours1);
  EXPECT_THROW(FEssai.Violations->Supprimer(FViolation1), EExceptionReferencementArticleSurSuppression);
  EXPECT_TRUE(FEssai.Violations->Supprimer(FViolation2));
}

}  // namespace TableTrv_RelationViolationCoursTest
