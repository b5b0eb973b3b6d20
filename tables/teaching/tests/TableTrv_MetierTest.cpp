// The trades: a name exists once, whatever its case.
#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/internships/TableTrv_Metier.h"

namespace TableTrv_MetierTest {

namespace {

uint32_t Creer(TXiMetier& ATable, const char16_t* ALibelle) {
  return CreerArticleAvec(ATable, &TypeMetier::Libelle, ALibelle);
}

}  // namespace

TEST(TableTrv_Metier, LibelleUnique) {
  TXiMetier table;
  EXPECT_NE(Creer(table, u"Boulanger"), Creer(table, u"Mécanicien"));
  EXPECT_THROW(Creer(table, u"BOULANGER"), EExceptionCreationImpossible);
  EXPECT_EQ(table.NbArticles(), 2u);
}

}  // namespace TableTrv_MetierTest
