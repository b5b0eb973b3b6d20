// The natures of support: origins 1 to 4 are the built-in rows.
#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/people/TableTrv_NatureSupport.h"
#include "tables/reference/tests/BaseListesEssai.h"
#include "tables/reference/tests/BaseTrvEssai.h"

namespace TableTrv_NatureSupportTest {

TEST(TableTrv_NatureSupport, LesQuatreLignesPredefiniesSontProtegees) {
  TBaseListesEssai base;
  TXiNatureSupport* table = base.B->Supports;
  const uint32_t ch = base.CreerSupport(u"CH", OCNS_Pre_CH);
  const uint32_t peps = base.CreerSupport(u"PEPS", OCNS_Pre_PEPS);
  const uint32_t bmp = base.CreerSupport(u"BMP", OCNS_Pre_BMP);
  const uint32_t snb = base.CreerSupport(u"SNB", OCNS_Pre_SNB);
  const uint32_t utilisateur = base.CreerSupport(u"AUTRE", OCNS_Utilisateur);
  for (uint32_t numero : {ch, peps, bmp, snb}) {
    EXPECT_TRUE(table->EstPredefinie(numero)) << numero;
    EXPECT_FALSE(table->EstModifiable(numero)) << numero;
    EXPECT_FALSE(table->EstSupprimable(numero)) << numero;
  }
  EXPECT_TRUE(table->EstModifiable(utilisateur));
  EXPECT_TRUE(table->EstSupprimable(utilisateur));
  // In origin order: BMP (1), CH (2), PEPS (3), SNB (4).
  EXPECT_EQ(NumerosIndexTrv(table->FIndexOrigineCreation), "[3, 1, 2, 4]");
  EXPECT_THROW(base.CreerSupport(u"SNB 2", OCNS_Pre_SNB), EExceptionCreationImpossible);
  EXPECT_THROW(base.CreerSupport(u"CH", OCNS_Utilisateur), EExceptionCreationImpossible);

  TypeNatureSupport r;
  r.OrigineCreation = OCNS_Pre_CH;
  table->InitialiserArticle(r);
  EXPECT_EQ(r.OrigineCreation, OCNS_Utilisateur);
}

}  // namespace TableTrv_NatureSupportTest
