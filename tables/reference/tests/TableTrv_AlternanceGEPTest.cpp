// The imported week alternations: unique by code, cleared new rows.
#include "tables/administrative-import/TableTrv_AlternanceGEP.h"

#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"

namespace TableTrv_AlternanceGEPTest {

namespace {

uint32_t CreerAlternance(TXiAlternanceGEP& ATable, const char16_t* ACode, uint32_t ANumerateur) {
  TypeAlternanceGEP alternance;
  ATable.InitialiserArticle(alternance);
  alternance.Code = ACode;
  alternance.Numerateur = ANumerateur;
  alternance.LibelleLong = u"Semaine";
  return ATable.Creer(alternance);
}

}  // namespace

TEST(TableTrv_AlternanceGEP, CodeUnique) {
  TXiAlternanceGEP alternances;
  TypeAlternanceGEP vide;
  vide.Code = u"Q1";
  vide.Numerateur = 3;
  alternances.InitialiserArticle(vide);
  EXPECT_EQ(vide.Code, u"");
  EXPECT_EQ(vide.Numerateur, 0u);

  const uint32_t q1 = CreerAlternance(alternances, u"Q1", 1);
  EXPECT_NE(q1, 0u);
  EXPECT_THROW(CreerAlternance(alternances, u"q1", 2), EExceptionCreationImpossible);
  const uint32_t q2 = CreerAlternance(alternances, u"Q2", 2);
  EXPECT_NE(q2, q1);
  TypeAlternanceGEP lue;
  alternances.LireArticle(q2, lue);
  EXPECT_EQ(lue.Numerateur, 2u);
  EXPECT_EQ(lue.LibelleLong, u"Semaine");
}

}  // namespace TableTrv_AlternanceGEPTest
