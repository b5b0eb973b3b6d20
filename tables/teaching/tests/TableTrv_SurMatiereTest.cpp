#include "tables/marks/TableTrv_SurMatiere.h"

#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/teaching/tests/ServicesEtPeriodesEssai.h"

namespace TableTrv_SurMatiereTest {

TEST(TableTrv_SurMatiere, LibelleUnique) {
  TServicesEtPeriodesEssai essai;
  const uint32_t sciences = essai.CreerSurMatiere(u"Sciences");
  EXPECT_NE(sciences, 0u);
  EXPECT_THROW(essai.CreerSurMatiere(u"SCIENCES"), EExceptionCreationImpossible);
  EXPECT_NE(essai.CreerSurMatiere(u"Langues"), 0u);
  EXPECT_EQ(essai.SurMatieres->NbArticles(), 2u);
  TypeSurMatiere nouvelle;
  nouvelle.Libelle = u"x";
  essai.SurMatieres->InitialiserArticle(nouvelle);
  EXPECT_TRUE(nouvelle.Libelle.empty());
}

}  // namespace TableTrv_SurMatiereTest
