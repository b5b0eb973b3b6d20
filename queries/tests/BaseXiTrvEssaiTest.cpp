// The whole-base fixture the queries' tests build on.
#include <gtest/gtest.h>

#include "base/tests/BaseXiTrvEssai.h"
#include "platform/DateHeure.h"
#include "tables/settings/ParametresTrv_Annee.h"
#include "tables/settings/ParametresTrv_Grille.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/reference/tests/LignesEssai.h"

namespace BaseXiTrvEssaiTest {

TEST(BaseXiTrvEssai, OpensMondayToFridayOverTheSchoolYear) {
  const auto base = NouvelleBaseXiTrvEssai();
  const TParametresGrille& grille = *base->ParametresGrille();
  EXPECT_TRUE(grille.EstJourOuvre(EncodeDate(2025, 9, 1)));   // Monday
  EXPECT_TRUE(grille.EstJourOuvre(EncodeDate(2025, 9, 5)));   // Friday
  EXPECT_FALSE(grille.EstJourOuvre(EncodeDate(2025, 9, 6)));  // Saturday
  EXPECT_EQ(base->ParametresAnnee()->GetPremiereDate(), EncodeDate(2025, 9, 1));
}

TEST(BaseXiTrvEssai, EachBaseHasRowsOfItsOwn) {
  const auto premiere = NouvelleBaseXiTrvEssai();
  const auto seconde = NouvelleBaseXiTrvEssai(1);
  TypeClasse classe{};
  classe.Nom = u"6A";
  CreerLigne(*premiere->XiClasse(), classe);
  EXPECT_EQ(premiere->XiClasse()->NbArticles(), 1u);
  EXPECT_EQ(seconde->XiClasse()->NbArticles(), 0u);
}

}  // namespace BaseXiTrvEssaiTest
