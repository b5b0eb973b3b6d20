// The tabs' statistics: one row per tab, space and day.
#include "tables/communication/TableTrv_StatsPageInternet.h"

#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/common/CleIndex.h"
#include "tables/reference/tests/InternetEssai.h"
#include "tables/reference/tests/TexteNumerosEssai.h"

namespace TableTrv_StatsPageInternetTest {

TEST(TableTrv_StatsPageInternet, UneLigneParOngletEspaceEtJour) {
  TInternetEssai essai;
  const uint32_t s1 = essai.CreerStatsPage(Onglet_Releve, Espace_Parent, 45000);
  const uint32_t s2 = essai.CreerStatsPage(Onglet_Releve, Espace_Eleve, 45000);
  const uint32_t s3 = essai.CreerStatsPage(Onglet_Releve, Espace_Parent, 45001);
  const uint32_t s4 = essai.CreerStatsPage(Onglet_Menus, Espace_Parent, 45000);
  EXPECT_THROW(essai.CreerStatsPage(Onglet_Releve, Espace_Parent, 45000, 5), EExceptionCreationImpossible);
  EXPECT_EQ(TexteNumerosEssai(ListeNumerosDeCle(essai.StatsPages->FIndexEspaceDate, {Espace_Parent})),
            TexteNumerosEssai({s1, s4, s3}));
  EXPECT_EQ(TexteNumerosEssai(ListeNumerosDeCle(essai.StatsPages->FIndexEspaceDate, {Espace_Eleve})),
            TexteNumerosEssai({s2}));
}

}  // namespace TableTrv_StatsPageInternetTest
