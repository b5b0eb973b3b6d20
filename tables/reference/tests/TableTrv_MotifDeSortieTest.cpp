// Long labels are unique; codes of the national pupil database may repeat.
#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/common/CleIndex.h"
#include "tables/people/TableTrv_MotifDeSortie.h"
#include "tables/reference/tests/BaseListesEssai.h"
#include "tables/reference/tests/BaseTrvEssai.h"

namespace TableTrv_MotifDeSortieTest {

namespace {
uint32_t Creer(TXiMotifDeSortie* ATable, const char16_t* ALibelleLong, const char16_t* ACodeSconet) {
  TypeMotifDeSortie r;
  ATable->InitialiserArticle(r);
  r.LibelleLong = ALibelleLong;
  r.LibelleCourt = ALibelleLong;
  r.CodeSconet = ACodeSconet;
  return ATable->Creer(r);
}
}  // namespace

TEST(TableTrv_MotifDeSortie, LibellesUniquesCodesRepetables) {
  TBaseListesEssai base;
  TXiMotifDeSortie* table = base.B->Motifs;
  EXPECT_EQ(Creer(table, u"DEMENAGEMENT", u"01"), 1u);
  EXPECT_EQ(Creer(table, u"AUTRE", u"01"), 2u);
  EXPECT_THROW(Creer(table, u"DEMENAGEMENT", u"02"), EExceptionCreationImpossible);
  EXPECT_EQ(table->NbArticles(), 2u);
  EXPECT_EQ(NumerosIndexTrv(table->FIndexLibelleLong), "[2, 1]");
  EXPECT_EQ(NbArticlesDeCle(table->FIndexCodeSconet, {u"01"}), 2);
  EXPECT_TRUE(table->EstModifiable(1));
  EXPECT_TRUE(table->EstSupprimable(1));
}

}  // namespace TableTrv_MotifDeSortieTest
