#include "storage/communication/NetTableTrv_InternetReponseQuest.h"

#include <gtest/gtest.h>

#include <string>

#include "base/tests/BaseXiTrvEssai.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "storage/tests/NetTableEssai.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/communication/TableTrv_InternetInfosDiverses.h"
#include "tables/reference/tests/LignesEssai.h"

namespace NetTableTrv_InternetReponseQuestTest {

using namespace NetTableEssai;

TEST(NetTableTrv_InternetReponseQuest, EnregistrementsOctets) {
  auto base = NouvelleBaseXiTrvEssai();
  TypeInternetInfosDiverses info{};
  const uint32_t numeroInfo = CreerLigne(*base->XiInternetInfosDiverses(), info);
  TypeEleve eleve{};
  const uint32_t numeroEleve = CreerLigne(*base->XiEleve(), eleve);
  auto net = Mapping<TNetInternetReponseQuest>(base.get(), base->XiInternetReponseQuest(), u"INTERNETREPONSEQUEST");
  TypeInternetReponseQuest reponse{};
  reponse.Ident = 8;
  reponse.NumeroInternetInfosDiverses = numeroInfo;
  reponse.NumeroEleve = numeroEleve;
  reponse.DateReponse = 2.0;
  reponse.ReponseEnumere.Inclure(1).Inclure(9).Inclure(52);
  reponse.TexteReponse = u"ok";
  reponse.ReponseSurInternet = true;
  const std::string hexa = "08000000" + Hexa32(info.Ident) + Hexa32(eleve.Ident) + "0000000000000040" +
                           "02020000000010" "02000000" "6F6B" "01";
  EXPECT_EQ(Ecrire(*net, reponse), hexa);
  const auto lu = Lire<TypeInternetReponseQuest>(*net, hexa);
  EXPECT_EQ(lu.NumeroInternetInfosDiverses, numeroInfo);
  EXPECT_EQ(lu.NumeroEleve, numeroEleve);
  EXPECT_TRUE(lu.ReponseEnumere == reponse.ReponseEnumere);
  EXPECT_EQ(lu.TexteReponse, u"ok");
  EXPECT_TRUE(lu.ReponseSurInternet);

  // Below 11: 40 raw bytes, padding ignored, no texts table: empty text;
  // the pupil is required.
  auto vlm = Mapping<TNetInternetReponseQuestVLMAvant11_0_0>(base.get(), base->XiInternetReponseQuest(),
                                                             u"INTERNETREPONSEQUEST");
  const auto stocke = ChaineCourteEssai::LireStocke<TypeNetInternetReponseQuestVLMAvant11_0_0>(
      &TypeInfo_TypeNetInternetReponseQuestVLMAvant11_0_0,
      "09000000" + Hexa32(info.Ident) + "00000000" "FFFFFFFF" "0000000000000040" "04000000000000" "EE" "05000000"
      "01" "EEEEEE",
      false);
  TypeInternetReponseQuest article{};
  IPtr<IResultat> erreur;
  vlm->ConvertirDepuisNet(stocke, article, erreur, 0);
  ASSERT_TRUE(erreur);
  EXPECT_NE(Messages(erreur).find("TXiEleve"), std::string::npos) << Messages(erreur);
  EXPECT_EQ(article.Ident, 9u);
  EXPECT_EQ(article.NumeroInternetInfosDiverses, numeroInfo);
  EXPECT_EQ(article.DateReponse, 2.0);
  EXPECT_TRUE(article.ReponseEnumere.Contient(2));
  EXPECT_TRUE(article.ReponseSurInternet);
  EXPECT_EQ(article.TexteReponse, u"");
}

TEST(NetTableTrv_InternetReponseQuest, ChoixDuFormat) {
  const auto classe = [](TypeProduitMorvaneKelsa AProduit, std::initializer_list<uint8_t> AVersion) -> TClass {
    TContexteStockageEssai contexte;
    contexte.Base->FInstancier = [](TNetBase* ANetBase) { TInstanciateurInternetReponseQuest::Instancier(ANetBase); };
    contexte.Base->Ouvrir(AProduit, AVersion);
    TNetXi* net = contexte.Base->GetNetXiParNom(u"INTERNETREPONSEQUEST");
    return net != nullptr ? net->ClassType() : nullptr;
  };
  EXPECT_EQ(classe(PMK_VIRAMEL, {10, 0, 0, 0}), TNetInternetReponseQuestVLMAvant11_0_0::StaticClass());
  EXPECT_EQ(classe(PMK_VIRAMEL, {11, 0, 0, 0}), TNetInternetReponseQuestVLMAvant12_0_0::StaticClass());
  EXPECT_EQ(classe(PMK_VIRAMEL, {12, 0, 0, 0}), TNetInternetReponseQuest::StaticClass());
  EXPECT_EQ(classe(PMK_QEL, {19, 0, 0, 0}), nullptr);
}

}  // namespace NetTableTrv_InternetReponseQuestTest
