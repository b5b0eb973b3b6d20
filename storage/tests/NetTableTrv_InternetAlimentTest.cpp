#include "storage/communication/NetTableTrv_InternetAliment.h"

#include <gtest/gtest.h>

#include <string>

#include "base/tests/BaseXiTrvEssai.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "storage/tests/NetTableEssai.h"

namespace NetTableTrv_InternetAlimentTest {

using namespace NetTableEssai;

TEST(NetTableTrv_InternetAliment, EnregistrementsOctets) {
  auto base = NouvelleBaseXiTrvEssai();
  auto net = Mapping<TNetInternetAliment>(base.get(), base->XiInternetAliment(), u"INTERNETALIMENT");
  TypeInternetAliment aliment{};
  aliment.Ident = 4;
  aliment.Nom = u"Brie";
  aliment.Plat = TypeGenrePlat::Fromage;
  const std::string hexa = "04000000" "04000000" "42726965" "05";
  EXPECT_EQ(Ecrire(*net, aliment), hexa);
  const auto lu = Lire<TypeInternetAliment>(*net, hexa);
  EXPECT_EQ(lu.Nom, u"Brie");
  EXPECT_EQ(lu.Plat, TypeGenrePlat::Fromage);
  // An unknown course is reported and read as a starter.
  TypeNetInternetAliment stocke{};
  stocke.Plat = 6;
  TypeInternetAliment article{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, article, erreur, 0);
  ASSERT_TRUE(erreur);
  EXPECT_NE(Messages(erreur).find("Plat"), std::string::npos) << Messages(erreur);
  EXPECT_EQ(article.Plat, TypeGenrePlat::Entree);

  // Grades product below 11: 108 raw bytes.
  auto vlm = Mapping<TNetInternetAlimentVLMAvant11_0_0>(base.get(), base->XiInternetAliment(), u"INTERNETALIMENT");
  const auto brut = ChaineCourteEssai::LireStocke<TypeNetInternetAlimentVLMAvant11_0_0>(
      &TypeInfo_TypeNetInternetAlimentVLMAvant11_0_0,
      "08000000" "03" "546F6D" + std::string(194, '0') + "04" "EEEE", false);
  vlm->ConvertirDepuisNet(brut, article, erreur, 0);
  EXPECT_FALSE(erreur) << Messages(erreur);
  EXPECT_EQ(article.Ident, 8u);
  EXPECT_EQ(article.Nom, u"Tom");
  EXPECT_EQ(article.Plat, TypeGenrePlat::Dessert);

  // Below 20: a short string of 100.
  auto trv = Mapping<TNetInternetAlimentTrvAvant2000>(base.get(), base->XiInternetAliment(), u"INTERNETALIMENT");
  TypeNetInternetAlimentTrvAvant2000 avant20{};
  avant20.Nom = u"Pain";
  avant20.Plat = 1;
  trv->ConvertirDepuisNet(avant20, article, erreur, 0);
  EXPECT_EQ(article.Nom, u"Pain");
  EXPECT_EQ(article.Plat, TypeGenrePlat::PlatPrincipal);
}

TEST(NetTableTrv_InternetAliment, ChoixDuFormat) {
  const auto classe = [](TypeProduitMorvaneKelsa AProduit, std::initializer_list<uint8_t> AVersion) -> TClass {
    TContexteStockageEssai contexte;
    contexte.Base->FInstancier = [](TNetBase* ANetBase) { TInstanciateurInternetAliment::Instancier(ANetBase); };
    contexte.Base->Ouvrir(AProduit, AVersion);
    TNetXi* net = contexte.Base->GetNetXiParNom(u"INTERNETALIMENT");
    return net != nullptr ? net->ClassType() : nullptr;
  };
  EXPECT_EQ(classe(PMK_VIRAMEL, {10, 0, 0, 0}), TNetInternetAlimentVLMAvant11_0_0::StaticClass());
  EXPECT_EQ(classe(PMK_VIRAMEL, {19, 0, 0, 0}), TNetInternetAlimentTrvAvant2000::StaticClass());
  EXPECT_EQ(classe(PMK_QEL, {15, 0, 0, 0}), nullptr);
  EXPECT_EQ(classe(PMK_QEL, {20, 0, 0, 0}), TNetInternetAliment::StaticClass());
}

}  // namespace NetTableTrv_InternetAlimentTest
