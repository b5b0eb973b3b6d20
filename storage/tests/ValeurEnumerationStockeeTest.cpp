#include "storage/common/ValeurEnumerationStockee.h"

#include <gtest/gtest.h>

#include "base/tests/BaseXiTrvEssai.h"
#include "storage/timetable/NetTableTrv_Site.h"
#include "storage/tests/NetTableEssai.h"

namespace ValeurEnumerationStockeeTest {

using namespace NetTableEssai;

TEST(ValeurEnumerationStockee, ValeurConnueOuSignalee) {
  auto base = NouvelleBaseXiTrvEssai();
  auto net = Mapping<TNetSite>(base.get(), base->XiSite(), u"SITE");
  IPtr<IResultat> erreur;
  EXPECT_EQ(ValeurEnumerationStockee(net.get(), erreur, 2, 3, u"Genre"), 2);
  EXPECT_FALSE(erreur);
  EXPECT_EQ(ValeurEnumerationStockee(net.get(), erreur, 3, 3, u"Genre"), 0);
  ASSERT_TRUE(erreur);
  EXPECT_NE(Messages(erreur).find("Valeur 3 inconnue pour le champ Genre"), std::string::npos) << Messages(erreur);
  // Without a mapping the value is still made safe.
  IPtr<IResultat> sansMapping;
  EXPECT_EQ(ValeurEnumerationStockee(nullptr, sansMapping, 255, 3, u"Genre"), 0);
}

}  // namespace ValeurEnumerationStockeeTest
