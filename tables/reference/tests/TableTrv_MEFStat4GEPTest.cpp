// The statistical MEF codes: unique codes, found exactly.
#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/administrative-import/TableTrv_MEFStat4GEP.h"
#include "tables/reference/tests/BaseListesEssai.h"

namespace TableTrv_MEFStat4GEPTest {

TEST(TableTrv_MEFStat4GEP, RechercheParCodeExact) {
  TBaseListesEssai base;
  TXiMEFStat4GEP* table = base.B->MEFStat4;
  const uint32_t a = base.CreerMEFStat4(u"2111");
  const uint32_t b = base.CreerMEFStat4(u"2112");
  EXPECT_THROW(base.CreerMEFStat4(u"2111"), EExceptionCreationImpossible);
  const struct {
    const char16_t* code;
    bool trouve;
    uint32_t numero;
  } cas[] = {{u"2111", true, a}, {u"2112", true, b}, {u"211", false, 0}, {u"2111 ", false, 0}, {u"", false, 0}};
  for (const auto& c : cas) {
    uint32_t numero = 77;
    EXPECT_EQ(table->TryNumeroDeCode(c.code, numero), c.trouve);
    EXPECT_EQ(numero, c.numero);
  }
}

}  // namespace TableTrv_MEFStat4GEPTest
