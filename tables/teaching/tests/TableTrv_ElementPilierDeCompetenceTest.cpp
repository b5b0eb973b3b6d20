// The elements of a pillar at a level: one element per place, required
// references, the walk of a pillar's elements at a level, and the
// modify/delete tests taken from the pillar.
#include "tables/marks/TableTrv_ElementPilierDeCompetence.h"

#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/teaching/tests/BaseCompetencesEssai.h"

namespace TableTrv_ElementPilierDeCompetenceTest {

namespace {

class TableTrv_ElementPilierDeCompetenceTest : public ::testing::Test {
 protected:
  TableTrv_ElementPilierDeCompetenceTest() {
    FMath = FEssai.CreerPilier(cCodePilierMATH, 1);
    FLve = FEssai.CreerPilier(cCodePilierLVE, 2);
    FP2 = FEssai.CreerPalier(u"P2", 2);
    FP3 = FEssai.CreerPalier(u"P3", 3);
  }

  TBaseCompetencesEssai FEssai;
  uint32_t FMath = 0, FLve = 0, FP2 = 0, FP3 = 0;
};

TEST_F(TableTrv_ElementPilierDeCompetenceTest, UnElementParPlace) {
  const uint32_t e1 = FEssai.CreerElement(FMath, FP3, 1);
  EXPECT_THROW(FEssai.CreerElement(FMath, FP3, 1), EExceptionCreationImpossible);
  const uint32_t e2 = FEssai.CreerElement(FMath, FP2, 1);
  const uint32_t e3 = FEssai.CreerElement(FLve, FP3, 1);
  EXPECT_EQ(FEssai.Elements->NumeroElementDePilierPalierOrdre(FMath, FP3, 1), e1);
  EXPECT_EQ(FEssai.Elements->NumeroElementDePilierPalierOrdre(FMath, FP2, 1), e2);
  EXPECT_EQ(FEssai.Elements->NumeroElementDePilierPalierOrdre(FLve, FP3, 1), e3);
  EXPECT_EQ(FEssai.Elements->NumeroElementDePilierPalierOrdre(FLve, FP2, 1), 0u);
}

TEST_F(TableTrv_ElementPilierDeCompetenceTest, ReferencesObligatoires) {
  EXPECT_THROW(FEssai.CreerElement(0, FP3, 1), EExceptionReferencementInvalide);
  EXPECT_THROW(FEssai.CreerElement(FMath, 0, 1), EExceptionReferencementInvalide);
  EXPECT_THROW(FEssai.CreerElement(FMath, 30, 1), EExceptionReferencementInvalide);
  FEssai.CreerElement(FMath, FP3, 1);
  EXPECT_THROW(FEssai.Piliers->Supprimer(FMath), EExceptionReferencementArticleSurSuppression);
  EXPECT_THROW(FEssai.Paliers->Supprimer(FP3), EExceptionReferencementArticleSurSuppression);
  EXPECT_TRUE(FEssai.Paliers->Supprimer(FP2));
}

TEST_F(TableTrv_ElementPilierDeCompetenceTest, ElementsDUnPilierAUnPalier) {
  const uint32_t m3b = FEssai.CreerElement(FMath, FP3, 4);
  const uint32_t l3 = FEssai.CreerElement(FLve, FP3, 1);
  const uint32_t m3a = FEssai.CreerElement(FMath, FP3, 2);
  const uint32_t m2 = FEssai.CreerElement(FMath, FP2, 1);
  const uint32_t m3c = FEssai.CreerElement(FMath, FP3, 7);
  // Only that pillar at that level, by ascending order; the walk stops at
  // the first element of another level or pillar.
  EXPECT_EQ(NumerosCompetences(FEssai.Elements->NumerosElements(FMath, FP3)),
            NumerosCompetences(TCardinalDynArray{m3a, m3b, m3c}));
  EXPECT_EQ(NumerosCompetences(FEssai.Elements->NumerosElements(FMath, FP2)), NumerosCompetences(TCardinalDynArray{m2}));
  EXPECT_EQ(NumerosCompetences(FEssai.Elements->NumerosElements(FLve, FP2)), "[]");
  EXPECT_EQ(NumerosCompetences(FEssai.Elements->NumerosElements(0, 0)), "[]");
  EXPECT_EQ(NumerosCompetences(FEssai.Elements->NumerosElementsDePalier(FP3)),
            NumerosCompetences(TCardinalDynArray{m3b, l3, m3a, m3c}));
  EXPECT_EQ(NumerosCompetences(FEssai.Elements->NumerosElementsDePilier(FMath)),
            NumerosCompetences(TCardinalDynArray{m3b, m3a, m2, m3c}));
}

TEST_F(TableTrv_ElementPilierDeCompetenceTest, ModifiableCommeSonPilier) {
  const uint32_t element = FEssai.CreerElement(FMath, FP3, 1);
  // The pillars table allows every change: so does the element's.
  EXPECT_TRUE(FEssai.Elements->EstModifiable(element));
  EXPECT_TRUE(FEssai.Elements->EstSupprimable(element));
  EXPECT_FALSE(FEssai.Elements->EstModifiable(0));
  EXPECT_FALSE(FEssai.Elements->EstSupprimable(55));
  EXPECT_TRUE(FEssai.Elements->Supprimer(element));
}

}  // namespace

}  // namespace TableTrv_ElementPilierDeCompetenceTest
