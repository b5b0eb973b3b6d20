// The first modern languages: a label exists once, whatever its case.
#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/forecast/TableTrv_LV1.h"

namespace TableTrv_LV1Test {

namespace {

uint32_t Creer(TXiLV1& ATable, const char16_t* ALibelle) {
  return CreerArticleAvec(ATable, &TypeLV1::Libelle, ALibelle);
}

}  // namespace

TEST(TableTrv_LV1, LibelleUnique) {
  TXiLV1 table;
  EXPECT_NE(Creer(table, u"Anglais"), Creer(table, u"Allemand"));
  EXPECT_THROW(Creer(table, u"ANGLAIS"), EExceptionCreationImpossible);
  EXPECT_EQ(table.NbArticles(), 2u);
}

}  // namespace TableTrv_LV1Test
