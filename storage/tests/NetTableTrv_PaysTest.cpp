#include "storage/structure/NetTableTrv_Pays.h"

#include <gtest/gtest.h>

#include <string>

#include "base/tests/BaseXiTrvEssai.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "storage/tests/NetTableEssai.h"

namespace NetTableTrv_PaysTest {

using namespace NetTableEssai;

namespace {

std::string PaysEssaiAnsi(const std::string& ATexte, size_t N) {
  std::string hexa = Hexa({static_cast<uint8_t>(ATexte.size())});
  hexa += Hexa(std::vector<uint8_t>(ATexte.begin(), ATexte.end()));
  hexa += std::string(2 * (N - ATexte.size()), '0');
  return hexa;
}

TClass PaysEssaiClasse(TypeProduitMorvaneKelsa AProduit, std::initializer_list<uint8_t> AVersion) {
  TContexteStockageEssai contexte;
  contexte.Base->FInstancier = [](TNetBase* ANetBase) { TInstanciateurPays::Instancier(ANetBase); };
  contexte.Base->Ouvrir(AProduit, AVersion);
  TNetXi* net = contexte.Base->GetNetXiParNom(u"PAYS");
  return net != nullptr ? net->ClassType() : nullptr;
}

}  // namespace

TEST(NetTableTrv_Pays, EnregistrementCourantOctets) {
  auto base = NouvelleBaseXiTrvEssai();
  auto net = Mapping<TNetPays>(base.get(), base->XiPays(), u"PAYS");
  const TypePays pays{3, u"100", u"FRANCE", u"FRANCAISE"};
  const std::string hexa = "03000000" "03000000" "313030" "06000000" "4652414E4345" "09000000" "4652414E4341495345";
  EXPECT_EQ(Ecrire(*net, pays), hexa);
  const auto lu = Lire<TypePays>(*net, hexa);
  EXPECT_EQ(lu.Code, u"100");
  EXPECT_EQ(lu.Nom, u"FRANCE");
  EXPECT_EQ(lu.Nationalite, u"FRANCAISE");
}

TEST(NetTableTrv_Pays, EnregistrementBrutVLMAvant11) {
  auto base = NouvelleBaseXiTrvEssai();
  auto net = Mapping<TNetPaysVLMAvant11_0_0>(base.get(), base->XiPays(), u"PAYS");
  const std::string hexa =
      "04000000" + PaysEssaiAnsi("216", 3) + PaysEssaiAnsi("ITALIE", 30) + PaysEssaiAnsi("ITALIENNE", 32);
  ASSERT_EQ(hexa.size(), 144u);
  const auto stocke =
      ChaineCourteEssai::LireStocke<TypeNetPaysVLMAvant11_0_0>(&TypeInfo_TypeNetPaysVLMAvant11_0_0, hexa, false);
  TypePays pays{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, pays, erreur, 0);
  EXPECT_FALSE(erreur);
  EXPECT_EQ(pays.Ident, 4u);
  EXPECT_EQ(pays.Code, u"216");
  EXPECT_EQ(pays.Nom, u"ITALIE");
  EXPECT_EQ(pays.Nationalite, u"ITALIENNE");
}

TEST(NetTableTrv_Pays, EnregistrementAvant2000) {
  auto base = NouvelleBaseXiTrvEssai();
  auto net = Mapping<TNetPaysTrvAvant2000>(base.get(), base->XiPays(), u"PAYS");
  TypeNetPaysTrvAvant2000 stocke{};
  stocke.Ident = 5;
  stocke.Code = u"134";
  stocke.Nom = u"ESPAGNE";
  stocke.Nationalite = u"ESPAGNOLE";
  TypePays pays{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, pays, erreur, 0);
  EXPECT_EQ(pays.Code, u"134");
  EXPECT_EQ(pays.Nom, u"ESPAGNE");
  EXPECT_EQ(pays.Nationalite, u"ESPAGNOLE");
  stocke.Nom.FLongueur = 31;
  EXPECT_THROW(net->ConvertirDepuisNet(stocke, pays, erreur, 0), Exception);
}

TEST(NetTableTrv_Pays, ChoixDuFormat) {
  EXPECT_EQ(PaysEssaiClasse(PMK_VIRAMEL, {10, 0, 0, 0}), TNetPaysVLMAvant11_0_0::StaticClass());
  EXPECT_EQ(PaysEssaiClasse(PMK_VIRAMEL, {11, 0, 0, 0}), TNetPaysTrvAvant2000::StaticClass());
  EXPECT_EQ(PaysEssaiClasse(PMK_VIRAMEL, {20, 0, 0, 0}), TNetPays::StaticClass());
  EXPECT_EQ(PaysEssaiClasse(PMK_QEL, {15, 0, 0, 0}), TNetPaysTrvAvant2000::StaticClass());
  EXPECT_EQ(PaysEssaiClasse(PMK_TARVIK, {19, 0, 0, 0}), nullptr);
  EXPECT_EQ(PaysEssaiClasse(PMK_TARVIK, {20, 0, 0, 0}), TNetPays::StaticClass());
}

}  // namespace NetTableTrv_PaysTest
