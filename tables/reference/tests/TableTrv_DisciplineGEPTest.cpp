// The disciplines of the import file: the code is unique.
#include "tables/administrative-import/TableTrv_DisciplineGEP.h"

#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/common/CleIndex.h"
#include "tables/reference/tests/BaseEtablissementsEssai.h"

namespace TableTrv_DisciplineGEPTest {

namespace {

TEST(TableTrv_DisciplineGEP, CodeUnique) {
  TBaseEtablissementsEssai base;
  EXPECT_EQ(base.CreerDisciplineGEP(u"L0100", u"Philosophie"), 1u);
  EXPECT_EQ(base.CreerDisciplineGEP(u"L0201", u"Lettres classiques"), 2u);
  EXPECT_THROW(base.CreerDisciplineGEP(u"L0100", u"Autre"), EExceptionCreationImpossible);
  EXPECT_EQ(NumeroDeCle(base.DisciplinesGEP->FIndexNom, {u"L0201"}), 2u);
  // No restriction, no built-in row.
  EXPECT_TRUE(base.DisciplinesGEP->EstModifiable(1));
  EXPECT_TRUE(base.DisciplinesGEP->EstSupprimable(1));
  EXPECT_TRUE(base.DisciplinesGEP->Supprimer(1));
  EXPECT_EQ(base.DisciplinesGEP->NbArticles(), 1u);
}

}  // namespace

}  // namespace TableTrv_DisciplineGEPTest
