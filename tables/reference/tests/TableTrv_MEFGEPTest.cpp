// The MEF codes: the pair of codes is unique, the statistical code is a
// checked reference, and the rows are found by statistical code.
#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/administrative-import/TableTrv_MEFGEP.h"
#include "tables/reference/tests/BaseListesEssai.h"

namespace TableTrv_MEFGEPTest {

TEST(TableTrv_MEFGEP, CodesUniquesEtRechercheParCodeStatistique) {
  TBaseListesEssai base;
  TXiMEFGEP* table = base.B->MEF;
  const uint32_t stat1 = base.CreerMEFStat4(u"2111");
  const uint32_t stat2 = base.CreerMEFStat4(u"2112");
  const uint32_t a = base.CreerMEF(u"10010012110", u"", stat2);
  const uint32_t b = base.CreerMEF(u"10010012110", u"A", stat1);
  const uint32_t c = base.CreerMEF(u"10110001110", u"", stat2);
  const uint32_t d = base.CreerMEF(u"10210001110", u"", 0);
  EXPECT_THROW(base.CreerMEF(u"10010012110", u"A", stat2), EExceptionCreationImpossible);
  EXPECT_THROW(base.CreerMEF(u"99999999999", u"", stat2 + 1), EExceptionReferencementInvalide);

  const TypeListeCardinal deStat2 = table->GetMEFGEPDeMEFStat4(stat2);
  ASSERT_EQ(deStat2.Count(), 2);
  EXPECT_EQ(deStat2.Element(0), a);
  EXPECT_EQ(deStat2.Element(1), c);
  const TypeListeCardinal deStat1 = table->GetMEFGEPDeMEFStat4(stat1);
  ASSERT_EQ(deStat1.Count(), 1);
  EXPECT_EQ(deStat1.Element(0), b);
  const TypeListeCardinal sansStat = table->GetMEFGEPDeMEFStat4(0);
  ASSERT_EQ(sansStat.Count(), 1);
  EXPECT_EQ(sansStat.Element(0), d);

  EXPECT_THROW(base.B->MEFStat4->Supprimer(stat1), EExceptionReferencementArticleSurSuppression);
}

}  // namespace TableTrv_MEFGEPTest
