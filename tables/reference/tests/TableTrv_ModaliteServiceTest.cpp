// The service modes: origins 1 to 3 are the built-in rows; any other value
// counts as a user row.
#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/structure/TableTrv_ModaliteService.h"
#include "tables/reference/tests/BaseListesEssai.h"
#include "tables/reference/tests/BaseTrvEssai.h"

namespace TableTrv_ModaliteServiceTest {

TEST(TableTrv_ModaliteService, ProtectionEtIndexSelonLOrigine) {
  TBaseListesEssai base;
  TXiModaliteService* table = base.B->Services;
  const struct {
    const char16_t* libelle;
    uint8_t origine;
    bool predefinie;
  } cas[] = {
      {u"UTILISATEUR", 0, false}, {u"TMPS PLEIN", 1, true}, {u"TMPS PART", 2, true},
      {u"MI-TMPS", 3, true},      {u"HORS ENUM", 4, false}, {u"HORS ENUM 2", 200, false},
  };
  for (const auto& c : cas) {
    const uint32_t numero = base.CreerService(c.libelle, c.origine);
    EXPECT_EQ(table->EstPredefinie(numero), c.predefinie) << int(c.origine);
    EXPECT_EQ(table->EstModifiable(numero), !c.predefinie) << int(c.origine);
    EXPECT_EQ(table->EstSupprimable(numero), !c.predefinie) << int(c.origine);
  }
  // Only the built-in origins are in the origin index.
  EXPECT_EQ(NumerosIndexTrv(table->FIndexOrigineCreation), "[2, 3, 4]");
  // Two rows outside the range may share their origin; two built-in ones may
  // not.
  EXPECT_NE(base.CreerService(u"HORS ENUM 3", 4), 0u);
  EXPECT_THROW(base.CreerService(u"MI-TEMPS", 3), EExceptionCreationImpossible);
}

TEST(TableTrv_ModaliteService, UneNouvelleLigneEstEffacee) {
  TBaseListesEssai base;
  TypeModaliteService r;
  r.OrigineCreation = OCMS_Pre_MiTemps;
  r.Libelle = u"x";
  base.B->Services->InitialiserArticle(r);
  EXPECT_EQ(r.OrigineCreation, OCMS_Utilisateur);
  EXPECT_TRUE(r.Libelle.empty());
}

}  // namespace TableTrv_ModaliteServiceTest
