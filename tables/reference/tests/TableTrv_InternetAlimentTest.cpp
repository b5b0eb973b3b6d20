// The foods: unique name whatever the dish kind, and the dish kind shown at
// each position of the menu.
#include "tables/communication/TableTrv_InternetAliment.h"

#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/reference/tests/InternetEssai.h"

namespace TableTrv_InternetAlimentTest {

TEST(TableTrv_InternetAliment, NomUnique) {
  TInternetEssai essai;
  EXPECT_NE(essai.CreerAliment(u"Carottes", TypeGenrePlat::Entree), 0u);
  EXPECT_THROW(essai.CreerAliment(u"Carottes", TypeGenrePlat::Accompagnement), EExceptionCreationImpossible);
}

TEST(TableTrv_InternetAliment, GenrePlatDOrdre) {
  using P = TypeGenrePlat;
  const struct {
    int32_t Rang;
    TypeGenrePlat Plat;
  } cas[] = {{1, P::Entree},  {2, P::PlatPrincipal}, {3, P::Accompagnement}, {4, P::Boisson},
             {5, P::Fromage}, {6, P::Dessert},       {0, P::Entree},          {7, P::Entree},
             {-1, P::Entree}};
  for (const auto& c : cas) EXPECT_EQ(TXiInternetAliment::GenrePlatDOrdre(c.Rang), c.Plat) << c.Rang;
}

}  // namespace TableTrv_InternetAlimentTest
