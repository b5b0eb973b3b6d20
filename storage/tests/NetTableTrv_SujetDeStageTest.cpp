#include "storage/internships/NetTableTrv_SujetDeStage.h"

#include <gtest/gtest.h>

#include <string>

#include "base/tests/BaseXiTrvEssai.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "storage/tests/NetTableEssai.h"

namespace NetTableTrv_SujetDeStageTest {

using namespace NetTableEssai;

TEST(NetTableTrv_SujetDeStage, FormatsOctets) {
  auto base = NouvelleBaseXiTrvEssai();
  auto net = Mapping<TNetSujetDeStage>(base.get(), base->XiSujetDeStage(), u"SUJETDESTAGE");
  TypeSujetDeStage sujet{};
  sujet.Ident = 2;
  sujet.Libelle = u"Vente";
  const std::string hexa = "02000000" "05000000" "56656E7465";
  EXPECT_EQ(Ecrire(*net, sujet), hexa);
  EXPECT_EQ(Lire<TypeSujetDeStage>(*net, hexa).Libelle, u"Vente");
  auto vlm = Mapping<TNetSujetDeStageVLMAvant11_0_0>(base.get(), base->XiSujetDeStage(), u"SUJETDESTAGE");
  const auto stocke = ChaineCourteEssai::LireStocke<TypeNetSujetDeStageVLMAvant11_0_0>(
      &TypeInfo_TypeNetSujetDeStageVLMAvant11_0_0, "04000000" "03" "436166" + std::string(504, '0'), false);
  TypeSujetDeStage article{};
  IPtr<IResultat> erreur;
  vlm->ConvertirDepuisNet(stocke, article, erreur, 0);
  EXPECT_EQ(article.Ident, 4u);
  EXPECT_EQ(article.Libelle, u"Caf");
  auto tarvik = Mapping<TNetSujetDeStageVLMAvantTarvik>(base.get(), base->XiSujetDeStage(), u"SUJETDESTAGE");
  TypeNetSujetDeStageVLMAvantTarvik avant20{};
  avant20.Libelle = u"Café";
  tarvik->ConvertirDepuisNet(avant20, article, erreur, 0);
  EXPECT_EQ(article.Libelle, u"Café");
}

TEST(NetTableTrv_SujetDeStage, ChoixDuFormat) {
  const auto classe = [](TypeProduitMorvaneKelsa AProduit, std::initializer_list<uint8_t> AVersion) -> TClass {
    TContexteStockageEssai contexte;
    contexte.Base->FInstancier = [](TNetBase* ANetBase) { TInstanciateurSujetDeStage::Instancier(ANetBase); };
    contexte.Base->Ouvrir(AProduit, AVersion);
    TNetXi* net = contexte.Base->GetNetXiParNom(u"SUJETDESTAGE");
    return net != nullptr ? net->ClassType() : nullptr;
  };
  EXPECT_EQ(classe(PMK_VIRAMEL, {19, 0, 0, 0}), TNetSujetDeStageVLMAvantTarvik::StaticClass());
  EXPECT_EQ(classe(PMK_QEL, {15, 0, 0, 0}), nullptr);
  EXPECT_EQ(classe(PMK_QEL, {16, 0, 0, 0}), TNetSujetDeStage::StaticClass());
}

}  // namespace NetTableTrv_SujetDeStageTest
