// Report card and period existence.
#include "queries/Requetes_Bulletin.h"

#include <gtest/gtest.h>

#include "queries/tests/NotationEssai.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/marks/TableTrv_Bulletin.h"

namespace Requetes_BulletinTest {

TEST(Requetes_Bulletin, LesDeuxLignesDoiventExister) {
  TNotationEssai e;
  TypeBulletin bulletin{};
  bulletin.Nom = u"Standard";
  const uint32_t numero = CreerLigne(*e.Base->XiBulletin(), bulletin);
  const uint32_t t1 = e.Predefinies[pnTrimestre1];
  EXPECT_TRUE(e.Bulletins->EstBulletinEtPeriode(numero, t1, false));
  EXPECT_FALSE(e.Bulletins->EstBulletinEtPeriode(numero, 0, true));
  EXPECT_FALSE(e.Bulletins->EstBulletinEtPeriode(0, t1, true));
  EXPECT_FALSE(e.Bulletins->EstBulletinEtPeriode(9999, t1, false));
}

}  // namespace Requetes_BulletinTest
