// The business sectors and job titles: unique names, read in name order,
// empty new rows.
#include "tables/internships/TableTrv_DomaineProfessionnel.h"

#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/common/CleIndex.h"

namespace TableTrv_DomaineProfessionnelTest {

TEST(TableTrv_DomaineProfessionnel, LibelleUniqueEtOrdre) {
  TXiDomaineProfessionnel table;
  TypeDomaineProfessionnel domaine;
  domaine.Ident = 3;
  domaine.Libelle = u"x";
  table.InitialiserArticle(domaine);
  EXPECT_EQ(domaine.Ident, 0u);
  EXPECT_TRUE(domaine.Libelle.empty());
  domaine.Libelle = u"Industrie";
  const uint32_t industrie = table.Creer(domaine);
  domaine.Libelle = u"Commerce";
  const uint32_t commerce = table.Creer(domaine);
  domaine.Libelle = u"Industrie";
  EXPECT_THROW(table.Creer(domaine), EExceptionCreationImpossible);
  TCardinalDynArray ordre;
  table.FIndexLibelle->GetNumeros(ordre);
  ASSERT_EQ(ordre.Length(), 2);
  EXPECT_EQ(ordre[0], commerce);
  EXPECT_EQ(ordre[1], industrie);
}

}  // namespace TableTrv_DomaineProfessionnelTest
