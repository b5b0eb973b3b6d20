// The job titles of the companies: unique names, empty new rows.
#include "tables/internships/TableTrv_FonctionEntreprise.h"

#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/common/CleIndex.h"

namespace TableTrv_FonctionEntrepriseTest {

TEST(TableTrv_FonctionEntreprise, NomUnique) {
  TXiFonctionEntreprise table;
  TypeFonctionEntreprise fonction;
  fonction.Nom = u"x";
  table.InitialiserArticle(fonction);
  EXPECT_TRUE(fonction.Nom.empty());
  fonction.Nom = u"Gérant";
  const uint32_t gerant = table.Creer(fonction);
  EXPECT_THROW(table.Creer(fonction), EExceptionCreationImpossible);
  fonction.Nom = u"Tuteur";
  table.Creer(fonction);
  EXPECT_EQ(NumeroDeCle(table.FIndexNom, {u"Gérant"}), gerant);
  EXPECT_EQ(table.NbArticles(), 2);
}

}  // namespace TableTrv_FonctionEntrepriseTest
