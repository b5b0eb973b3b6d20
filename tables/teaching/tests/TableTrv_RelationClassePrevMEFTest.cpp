// The MEF of the forecast classes: a MEF once per class, the finders both
// ways, and the headcounts of a link and of a class.
#include "tables/forecast/TableTrv_RelationClassePrevMEF.h"

#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/reference/tests/TexteNumerosEssai.h"
#include "tables/teaching/tests/PrevisionnelEssai.h"

namespace TableTrv_RelationClassePrevMEFTest {

namespace {

class TableTrv_RelationClassePrevMEFTest : public ::testing::Test {
 protected:
  TPrevisionnelEssai F;
  uint32_t FClasseA = F.CreerClassePrev(u"2A");
  uint32_t FClasseB = F.CreerClassePrev(u"2B");
  uint32_t FMEF1 = F.CreerMEF(u"20010018110");
  uint32_t FMEF2 = F.CreerMEF(u"20010019110");
};

TEST_F(TableTrv_RelationClassePrevMEFTest, UnMEFUneFoisParClasse) {
  F.CreerClassePrevMEF(FClasseA, FMEF1, 20);
  EXPECT_THROW(F.CreerClassePrevMEF(FClasseA, FMEF1, 3), EExceptionCreationImpossible);
  EXPECT_THROW(F.CreerClassePrevMEF(0, FMEF1, 3), EExceptionReferencementInvalide);
  EXPECT_THROW(F.CreerClassePrevMEF(FClasseB, 0, 3), EExceptionReferencementInvalide);
  EXPECT_THROW(F.MEF->Supprimer(FMEF1), EExceptionReferencementArticleSurSuppression);
}

TEST_F(TableTrv_RelationClassePrevMEFTest, TrouveursEtEffectifs) {
  const uint32_t r1 = F.CreerClassePrevMEF(FClasseA, FMEF2, 8);
  const uint32_t r2 = F.CreerClassePrevMEF(FClasseA, FMEF1, 20);
  const uint32_t r3 = F.CreerClassePrevMEF(FClasseB, FMEF2, 5);
  EXPECT_EQ(TexteNumerosEssai(F.ClassesPrevMEF->NumerosRelationsDeClassePrev(FClasseA)), TexteNumerosEssai({r2, r1}));
  EXPECT_EQ(TexteNumerosEssai(F.ClassesPrevMEF->NumerosRelationsDeMEF(FMEF2)), TexteNumerosEssai({r1, r3}));
  EXPECT_EQ(TexteNumerosEssai(F.ClassesPrevMEF->NumerosMEFDeClassePrev(FClasseA)), TexteNumerosEssai({FMEF1, FMEF2}));
  EXPECT_EQ(TexteNumerosEssai(F.ClassesPrevMEF->NumerosClassesPrevDeMEF(FMEF2)),
            TexteNumerosEssai({FClasseA, FClasseB}));
  EXPECT_EQ(F.ClassesPrevMEF->NumeroRelation(FClasseB, FMEF2), r3);
  EXPECT_EQ(F.ClassesPrevMEF->NumeroRelation(FClasseB, FMEF1), 0u);
  EXPECT_EQ(F.ClassesPrevMEF->EffectifDeRelation(FClasseA, FMEF1), 20u);
  EXPECT_EQ(F.ClassesPrevMEF->EffectifDeRelation(FClasseB, FMEF1), 0u);
  EXPECT_EQ(F.ClassesPrevMEF->EffectifDeClassePrev(FClasseA), 28u);
  EXPECT_EQ(F.ClassesPrevMEF->EffectifDeClassePrev(FClasseB), 5u);
  EXPECT_EQ(F.ClassesPrevMEF->EffectifDeClassePrev(F.CreerClassePrev(u"2C")), 0u);
  EXPECT_EQ(F.ClassesPrevMEF->EffectifDeClassePrev(99), 0u);
}

}  // namespace

}  // namespace TableTrv_RelationClassePrevMEFTest
