#include "storage/communication/NetTableTrv_InternetEnumere.h"

#include <gtest/gtest.h>

#include <string>

#include "base/tests/BaseXiTrvEssai.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "storage/tests/NetTableEssai.h"

namespace NetTableTrv_InternetEnumereTest {

using namespace NetTableEssai;

namespace {

TClass IenClasse(TypeProduitMorvaneKelsa AProduit, std::initializer_list<uint8_t> AVersion) {
  TContexteStockageEssai contexte;
  contexte.Base->FInstancier = [](TNetBase* ANetBase) { TInstanciateurInternetEnumere::Instancier(ANetBase); };
  contexte.Base->Ouvrir(AProduit, AVersion);
  TNetXi* net = contexte.Base->GetNetXiParNom(u"INTERNETENUMERE");
  return net != nullptr ? net->ClassType() : nullptr;
}

}  // namespace

TEST(NetTableTrv_InternetEnumere, EnregistrementsOctets) {
  auto base = NouvelleBaseXiTrvEssai();
  auto net = Mapping<TNetInternetEnumere>(base.get(), base->XiInternetEnumere(), u"INTERNETENUMERE");
  TypeInternetEnumere enumere{};
  enumere.Ident = 1;
  enumere.Nom = u"Oui";
  enumere.ChoixMultiple = true;
  const std::string hexa = "01000000" "03000000" "4F7569" "01";
  EXPECT_EQ(Ecrire(*net, enumere), hexa);
  const auto lu = Lire<TypeInternetEnumere>(*net, hexa);
  EXPECT_EQ(lu.Nom, u"Oui");
  EXPECT_TRUE(lu.ChoixMultiple);

  // Below 20: a short string of 20.
  auto trv = Mapping<TNetInternetEnumereTrvAvant2000>(base.get(), base->XiInternetEnumere(), u"INTERNETENUMERE");
  TypeNetInternetEnumereTrvAvant2000 avant20{};
  avant20.Ident = 2;
  avant20.Nom = u"Choix";
  avant20.ChoixMultiple = false;
  const std::string brut = ChaineCourteEssai::HexaDe(avant20);
  ASSERT_EQ(brut.size(), 94u);
  const auto relu = ChaineCourteEssai::LireStocke<TypeNetInternetEnumereTrvAvant2000>(
      &TypeInfo_TypeNetInternetEnumereTrvAvant2000, brut, false);
  TypeInternetEnumere article{};
  IPtr<IResultat> erreur;
  trv->ConvertirDepuisNet(relu, article, erreur, 0);
  EXPECT_EQ(article.Ident, 2u);
  EXPECT_EQ(article.Nom, u"Choix");

  // Below 11: 28 raw bytes.
  auto vlm = Mapping<TNetInternetEnumereVLMAvant11_0_0>(base.get(), base->XiInternetEnumere(), u"INTERNETENUMERE");
  const auto stocke = ChaineCourteEssai::LireStocke<TypeNetInternetEnumereVLMAvant11_0_0>(
      &TypeInfo_TypeNetInternetEnumereVLMAvant11_0_0,
      "03000000" "02" "4F4B" + std::string(36, '0') + "01" "0000", false);
  vlm->ConvertirDepuisNet(stocke, article, erreur, 0);
  EXPECT_EQ(article.Ident, 3u);
  EXPECT_EQ(article.Nom, u"OK");
  EXPECT_TRUE(article.ChoixMultiple);
}

TEST(NetTableTrv_InternetEnumere, ChoixDuFormat) {
  EXPECT_EQ(IenClasse(PMK_VIRAMEL, {10, 0, 0, 0}), TNetInternetEnumereVLMAvant11_0_0::StaticClass());
  EXPECT_EQ(IenClasse(PMK_VIRAMEL, {11, 0, 0, 0}), TNetInternetEnumereTrvAvant2000::StaticClass());
  EXPECT_EQ(IenClasse(PMK_QEL, {15, 0, 0, 0}), nullptr);
  EXPECT_EQ(IenClasse(PMK_QEL, {16, 0, 0, 0}), TNetInternetEnumereTrvAvant2000::StaticClass());
  EXPECT_EQ(IenClasse(PMK_QEL, {20, 0, 0, 0}), TNetInternetEnumere::StaticClass());
}

}  // namespace NetTableTrv_InternetEnumereTest
