#include "storage/school-life/NetTableTrv_ControleDemiPension.h"

#include <gtest/gtest.h>

#include <string>

#include "base/tests/BaseXiTrvEssai.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "storage/tests/NetTableEssai.h"

namespace NetTableTrv_ControleDemiPensionTest {

using namespace NetTableEssai;

TEST(NetTableTrv_ControleDemiPension, EnregistrementsOctets) {
  auto base = NouvelleBaseXiTrvEssai();
  auto net = Mapping<TNetControleDemiPension>(base.get(), base->XiControleDemiPension(), u"CONTROLEDEMIPENSION");
  TypeControleDemiPension controle{};
  controle.Ident = 1;
  controle.Date = 45000.5;
  controle.Heure = 0.0625;
  controle.Verrouille = {Boolean(true), Boolean(false)};
  controle.NombreInscrits = {120, 30};
  controle.NombreRepasServisSup = {2, 1};
  const std::string hexa = "01000000" "0000000010F9E540" "000000000000B03F" "0100" "780000001E000000" +
                           std::string(2 * 32, '0') + "0200000001000000";
  ASSERT_EQ(hexa.size(), 2u * 70);
  EXPECT_EQ(Ecrire(*net, controle), hexa);
  const auto lu = Lire<TypeControleDemiPension>(*net, hexa);
  EXPECT_EQ(lu.Date, 45000.5);
  EXPECT_EQ(lu.Heure, 0.0625);
  EXPECT_TRUE(lu.Verrouille[0]);
  EXPECT_FALSE(lu.Verrouille[1]);
  EXPECT_EQ(lu.NombreInscrits[0], 120u);
  EXPECT_EQ(lu.NombreInscrits[1], 30u);
  EXPECT_EQ(lu.NombreRepasServisSup[1], 1u);
  // The grades product below 11: the aligned record, padding ignored.
  auto ancien =
      Mapping<TNetControleDemiPensionVLMAvant11_0_0>(base.get(), base->XiControleDemiPension(), u"CONTROLEDEMIPENSION");
  const std::string hexaAncien = "01000000" "AAAAAAAA" "0000000010F9E540" "000000000000B03F" "0001" "BBBB"
                                 "780000001E000000" + std::string(2 * 32, '0') + "0200000001000000" "CCCCCCCC";
  ASSERT_EQ(hexaAncien.size(), 2u * 80);
  const auto stocke = ChaineCourteEssai::LireStocke<TypeNetControleDemiPensionVLMAvant11_0_0>(
      &TypeInfo_TypeNetControleDemiPensionVLMAvant11_0_0, hexaAncien, false);
  TypeControleDemiPension article{};
  IPtr<IResultat> erreur;
  ancien->ConvertirDepuisNet(stocke, article, erreur, 0);
  EXPECT_FALSE(erreur);
  EXPECT_EQ(article.Date, 45000.5);
  EXPECT_FALSE(article.Verrouille[0]);
  EXPECT_TRUE(article.Verrouille[1]);
  EXPECT_EQ(article.NombreInscrits[0], 120u);
  EXPECT_EQ(article.NombreRepasServisSup[0], 2u);
}

TEST(NetTableTrv_ControleDemiPension, ChoixDuFormat) {
  const auto classe = [](TypeProduitMorvaneKelsa AProduit, uint8_t AMajeur) -> TClass {
    TContexteStockageEssai contexte;
    contexte.Base->FInstancier = [](TNetBase* ANetBase) { TInstanciateurControleDemiPension::Instancier(ANetBase); };
    contexte.Base->Ouvrir(AProduit, {AMajeur, 0, 0, 0});
    TNetXi* net = contexte.Base->GetNetXiParNom(u"CONTROLEDEMIPENSION");
    return net != nullptr ? net->ClassType() : nullptr;
  };
  EXPECT_EQ(classe(PMK_VIRAMEL, 9), nullptr);
  EXPECT_EQ(classe(PMK_VIRAMEL, 10), TNetControleDemiPensionVLMAvant11_0_0::StaticClass());
  EXPECT_EQ(classe(PMK_VIRAMEL, 11), TNetControleDemiPension::StaticClass());
  EXPECT_EQ(classe(PMK_QEL, 15), nullptr);
  EXPECT_EQ(classe(PMK_QEL, 16), TNetControleDemiPension::StaticClass());
}

}  // namespace NetTableTrv_ControleDemiPensionTest
