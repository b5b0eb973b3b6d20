// The web statistics holder keeps the table and the year settings it is given.
#include <gtest/gtest.h>

#include "base/tests/BaseXiTrvEssai.h"
#include "queries/Requetes_StatsUtilisateurInternet.h"

namespace Requetes_StatsUtilisateurInternetTest {

TEST(Requetes_StatsUtilisateurInternet, TientLaTableEtLesParametres) {
  const auto base = NouvelleBaseXiTrvEssai();
  const TRequetesStatsUtilisateurInternet requetes(base->XiStatsUtilisateurInternet(), base->ParametresAnnee());
  EXPECT_EQ(requetes.StatsUtilisateurInternet(), base->XiStatsUtilisateurInternet());
  EXPECT_EQ(requetes.ParametresAnnee(), base->ParametresAnnee());
}

}  // namespace Requetes_StatsUtilisateurInternetTest
