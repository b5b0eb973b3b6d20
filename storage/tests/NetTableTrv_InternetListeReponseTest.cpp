#include "storage/communication/NetTableTrv_InternetListeReponse.h"

#include <gtest/gtest.h>

#include <string>

#include "base/tests/BaseXiTrvEssai.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "storage/tests/NetTableEssai.h"
#include "tables/communication/TableTrv_InternetEnumere.h"
#include "tables/reference/tests/LignesEssai.h"

namespace NetTableTrv_InternetListeReponseTest {

using namespace NetTableEssai;

TEST(NetTableTrv_InternetListeReponse, EnregistrementsOctets) {
  auto base = NouvelleBaseXiTrvEssai();
  TypeInternetEnumere enumere{};
  enumere.Nom = u"E";
  const uint32_t numeroEnumere = CreerLigne(*base->XiInternetEnumere(), enumere);
  auto net = Mapping<TNetInternetListeReponse>(base.get(), base->XiInternetListeReponse(), u"INTERNETLISTEREPONSE");
  TypeInternetListeReponse reponse{};
  reponse.Ident = 4;
  reponse.NumeroEnumere = numeroEnumere;
  reponse.RangAffiche = 2;
  reponse.Texte = u"Non";
  const std::string hexa = "04000000" + Hexa32(enumere.Ident) + "02000000" "03000000" "4E6F6E";
  EXPECT_EQ(Ecrire(*net, reponse), hexa);
  const auto lu = Lire<TypeInternetListeReponse>(*net, hexa);
  EXPECT_EQ(lu.NumeroEnumere, numeroEnumere);
  EXPECT_EQ(lu.RangAffiche, 2u);
  EXPECT_EQ(lu.Texte, u"Non");

  // Below 11: 44 raw bytes, the list required.
  auto vlm = Mapping<TNetInternetListeReponseVLMAvant11_0_0>(base.get(), base->XiInternetListeReponse(),
                                                             u"INTERNETLISTEREPONSE");
  const auto stocke = ChaineCourteEssai::LireStocke<TypeNetInternetListeReponseVLMAvant11_0_0>(
      &TypeInfo_TypeNetInternetListeReponseVLMAvant11_0_0,
      "05000000" "00000000" "01000000" "03" "506575" + std::string(56, '0'), false);
  TypeInternetListeReponse article{};
  IPtr<IResultat> erreur;
  vlm->ConvertirDepuisNet(stocke, article, erreur, 0);
  ASSERT_TRUE(erreur);
  EXPECT_NE(Messages(erreur).find("TXiInternetEnumere"), std::string::npos) << Messages(erreur);
  EXPECT_EQ(article.Texte, u"Peu");
  EXPECT_EQ(article.NumeroEnumere, 0u);

  // Below 20: a short string of 30.
  auto trv = Mapping<TNetInternetListeReponseTrvAvant2000>(base.get(), base->XiInternetListeReponse(),
                                                           u"INTERNETLISTEREPONSE");
  TypeNetInternetListeReponseTrvAvant2000 avant20{};
  avant20.IdentEnumere = enumere.Ident;
  avant20.Texte = u"Beaucoup";
  trv->ConvertirDepuisNet(avant20, article, erreur, 0);
  EXPECT_FALSE(erreur) << Messages(erreur);
  EXPECT_EQ(article.Texte, u"Beaucoup");
  EXPECT_EQ(article.NumeroEnumere, numeroEnumere);
}

TEST(NetTableTrv_InternetListeReponse, ChoixDuFormat) {
  const auto classe = [](TypeProduitMorvaneKelsa AProduit, std::initializer_list<uint8_t> AVersion) -> TClass {
    TContexteStockageEssai contexte;
    contexte.Base->FInstancier = [](TNetBase* ANetBase) { TInstanciateurInternetListeReponse::Instancier(ANetBase); };
    contexte.Base->Ouvrir(AProduit, AVersion);
    TNetXi* net = contexte.Base->GetNetXiParNom(u"INTERNETLISTEREPONSE");
    return net != nullptr ? net->ClassType() : nullptr;
  };
  EXPECT_EQ(classe(PMK_VIRAMEL, {10, 0, 0, 0}), TNetInternetListeReponseVLMAvant11_0_0::StaticClass());
  EXPECT_EQ(classe(PMK_TARVIK, {19, 0, 0, 0}), nullptr);
  EXPECT_EQ(classe(PMK_QEL, {17, 0, 0, 0}), TNetInternetListeReponseTrvAvant2000::StaticClass());
  EXPECT_EQ(classe(PMK_TARVIK, {20, 0, 0, 0}), TNetInternetListeReponse::StaticClass());
}

}  // namespace NetTableTrv_InternetListeReponseTest
