// The insurance companies: names are unique.
#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/common/CleIndex.h"
#include "tables/people/TableTrv_CompagnieAssurance.h"
#include "tables/reference/tests/BaseListesEssai.h"
#include "tables/reference/tests/LignesEssai.h"

namespace TableTrv_CompagnieAssuranceTest {

namespace {
uint32_t CreerCompagnie(TXiCompagnieAssurance* ATable, const char16_t* ANom) {
  return CreerArticleAvec(*ATable, &TypeCompagnieAssurance::Nom, ANom);
}
}  // namespace

TEST(TableTrv_CompagnieAssurance, LesNomsSontUniques) {
  TBaseListesEssai base;
  TXiCompagnieAssurance* table = base.B->Compagnies;
  const uint32_t maif = CreerCompagnie(table, u"MAIF");
  EXPECT_NE(CreerCompagnie(table, u"MAE"), 0u);
  EXPECT_THROW(CreerCompagnie(table, u"MAIF"), EExceptionCreationImpossible);
  EXPECT_EQ(table->NbArticles(), 2u);
  EXPECT_EQ(NumeroDeCle(table->FIndexNom, {u"MAIF"}), maif);
  EXPECT_TRUE(table->EstModifiable(maif));
  EXPECT_TRUE(table->EstSupprimable(maif));
}

}  // namespace TableTrv_CompagnieAssuranceTest
