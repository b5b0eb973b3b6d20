// Medical acts: unique labels, compared without regard to case.
#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/school-life/TableTrv_ActeMedical.h"
#include "tables/teaching/tests/InfirmerieEssai.h"

namespace TableTrv_ActeMedicalTest {

TEST(TableTrv_ActeMedical, LibelleUnique) {
  TInfirmerieEssai essai;
  const uint32_t pansement = essai.CreerActe(u"Pansement");
  EXPECT_NE(pansement, 0u);
  EXPECT_THROW(essai.CreerActe(u"PANSEMENT"), EExceptionCreationImpossible);
  EXPECT_NE(essai.CreerActe(u"Repos"), 0u);
  EXPECT_TRUE(essai.Actes->EstModifiable(pansement));
  EXPECT_TRUE(essai.Actes->EstSupprimable(pansement));
  TypeActeMedical acte;
  acte.Libelle = u"x";
  essai.Actes->InitialiserArticle(acte);
  EXPECT_TRUE(acte.Libelle.empty());
}

}  // namespace TableTrv_ActeMedicalTest
