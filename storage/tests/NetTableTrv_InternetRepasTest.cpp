#include "storage/communication/NetTableTrv_InternetRepas.h"

#include <gtest/gtest.h>

#include <string>

#include "base/tests/BaseXiTrvEssai.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "storage/tests/NetTableEssai.h"

namespace NetTableTrv_InternetRepasTest {

using namespace NetTableEssai;

TEST(NetTableTrv_InternetRepas, EnregistrementsOctets) {
  auto base = NouvelleBaseXiTrvEssai();
  auto net = Mapping<TNetInternetRepas>(base.get(), base->XiInternetRepas(), u"INTERNETREPAS");
  TypeInternetRepas repas{};
  repas.Ident = 3;
  repas.Date = 2.0;
  repas.Nom = u"Midi";
  repas.Publie = true;
  const std::string hexa = "03000000" "0000000000000040" "04000000" "4D696469" "01";
  EXPECT_EQ(Ecrire(*net, repas), hexa);
  const auto lu = Lire<TypeInternetRepas>(*net, hexa);
  EXPECT_EQ(lu.Date, 2.0);
  EXPECT_EQ(lu.Nom, u"Midi");
  EXPECT_TRUE(lu.Publie);

  // Grades product below 11: 168 raw bytes, padding after the ident.
  auto vlm = Mapping<TNetInternetRepasVLMAvant11_0_0>(base.get(), base->XiInternetRepas(), u"INTERNETREPAS");
  const auto stocke = ChaineCourteEssai::LireStocke<TypeNetInternetRepasVLMAvant11_0_0>(
      &TypeInfo_TypeNetInternetRepasVLMAvant11_0_0,
      "07000000" "EEEEEEEE" "0000000000000040" "03" "536F6972" + std::string(292, '0') + "01", false);
  TypeInternetRepas article{};
  IPtr<IResultat> erreur;
  vlm->ConvertirDepuisNet(stocke, article, erreur, 0);
  EXPECT_EQ(article.Ident, 7u);
  EXPECT_EQ(article.Date, 2.0);
  EXPECT_EQ(article.Nom, u"Soi");
  EXPECT_TRUE(article.Publie);

  // Below 20: a short string of 150.
  auto trv = Mapping<TNetInternetRepasTrvAvant2000>(base.get(), base->XiInternetRepas(), u"INTERNETREPAS");
  TypeNetInternetRepasTrvAvant2000 avant20{};
  avant20.Nom = u"Soir";
  trv->ConvertirDepuisNet(avant20, article, erreur, 0);
  EXPECT_EQ(article.Nom, u"Soir");
  avant20.Nom.FLongueur = 151;
  EXPECT_THROW(trv->ConvertirDepuisNet(avant20, article, erreur, 0), Exception);
}

TEST(NetTableTrv_InternetRepas, ChoixDuFormat) {
  const auto classe = [](TypeProduitMorvaneKelsa AProduit, std::initializer_list<uint8_t> AVersion) -> TClass {
    TContexteStockageEssai contexte;
    contexte.Base->FInstancier = [](TNetBase* ANetBase) { TInstanciateurInternetRepas::Instancier(ANetBase); };
    contexte.Base->Ouvrir(AProduit, AVersion);
    TNetXi* net = contexte.Base->GetNetXiParNom(u"INTERNETREPAS");
    return net != nullptr ? net->ClassType() : nullptr;
  };
  EXPECT_EQ(classe(PMK_VIRAMEL, {10, 0, 0, 0}), TNetInternetRepasVLMAvant11_0_0::StaticClass());
  EXPECT_EQ(classe(PMK_QEL, {16, 0, 0, 0}), TNetInternetRepasTrvAvant2000::StaticClass());
  EXPECT_EQ(classe(PMK_TARVIK, {19, 0, 0, 0}), nullptr);
  EXPECT_EQ(classe(PMK_TARVIK, {20, 0, 0, 0}), TNetInternetRepas::StaticClass());
}

}  // namespace NetTableTrv_InternetRepasTest
