// The MEF of the import's divisions: one row per (division, MEF), found from
// either side.
#include "tables/administrative-import/TableTrv_RelationDivisionMEFGEP.h"

#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/reference/tests/ImportGEPEssai.h"

namespace TableTrv_RelationDivisionMEFGEPTest {

namespace {

uint32_t Creer(TImportGEPEssai& AEssai, uint32_t ADivision, uint32_t AMEF) {
  TypeRelationDivisionMEFGEP relation;
  AEssai.RelationsDivisionMEF->InitialiserArticle(relation);
  relation.NumeroDivision = ADivision;
  relation.NumeroMEF = AMEF;
  return AEssai.RelationsDivisionMEF->Creer(relation);
}

}  // namespace

TEST(TableTrv_RelationDivisionMEFGEP, RecherchesEtUnicite) {
  TImportGEPEssai essai;
  const uint32_t d1 = essai.CreerDivisionGEP(u"3A");
  const uint32_t d2 = essai.CreerDivisionGEP(u"3B");
  const uint32_t m1 = essai.CreerMEFGEP(u"1001");
  const uint32_t m2 = essai.CreerMEFGEP(u"1002");
  const uint32_t d2m1 = Creer(essai, d2, m1);
  const uint32_t d1m2 = Creer(essai, d1, m2);
  const uint32_t d1m1 = Creer(essai, d1, m1);
  EXPECT_EQ(VecteurDe(essai.RelationsDivisionMEF->NumerosRelationsDeDivision(d1)), (std::vector<uint32_t>{d1m1, d1m2}));
  EXPECT_EQ(VecteurDe(essai.RelationsDivisionMEF->NumerosRelationsDeMEF(m1)), (std::vector<uint32_t>{d1m1, d2m1}));
  EXPECT_EQ(essai.RelationsDivisionMEF->NumerosRelationsDeMEF(m2 + 1).Count(), 0);
  EXPECT_THROW(Creer(essai, d1, m1), EExceptionCreationImpossible);
  EXPECT_THROW(Creer(essai, d1, 0), EExceptionReferencementInvalide);
  EXPECT_THROW(Creer(essai, 0, m1), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.MEFGEP->Supprimer(m2), EExceptionReferencementArticleSurSuppression);
}

}  // namespace TableTrv_RelationDivisionMEFGEPTest
