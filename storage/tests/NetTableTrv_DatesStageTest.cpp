#include "storage/internships/NetTableTrv_DatesStage.h"

#include <gtest/gtest.h>

#include <string>

#include "storage/tests/NetBaseMatieresEssai.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/internships/TableTrv_Stage.h"

namespace NetTableTrv_DatesStageTest {

TEST(NetTableTrv_DatesStage, EnregistrementEcritEtRelu) {
  TContexteMatieresEssai contexte(PMK_VIRAMEL, Type_ProduitMorvaneKelsa::CreerVersion({20, 0, 0, 0}),
                                  [](TNetBase* ANetBase) { TInstanciateurDatesStage::Instancier(ANetBase); });
  TypeStage stage{};
  const uint32_t numeroStage = CreerLigne(*contexte.BaseXi->XiStage(), stage);
  TypeDatesStage dates{};
  dates.Ident = 4;
  dates.NumeroStage = numeroStage;
  dates.DateDebut = 2.0;
  dates.DateFin = 1.0;
  const std::string hex = "04000000" + HexCardinal(stage.Ident) + "0000000000000040" "000000000000F03F";
  EXPECT_EQ(contexte.Ecrire(u"DATESSTAGE", &dates), hex);
  TypeDatesStage lues{};
  contexte.Lire(u"DATESSTAGE", hex, &lues);
  EXPECT_EQ(lues.NumeroStage, numeroStage);
  EXPECT_EQ(lues.DateDebut, 2.0);
  dates.NumeroStage = 0;
  EXPECT_THROW(contexte.Ecrire(u"DATESSTAGE", &dates), Exception);
}

}  // namespace NetTableTrv_DatesStageTest
