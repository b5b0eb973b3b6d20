#include "storage/internships/NetTableTrv_SessionDeStage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/tests/BaseXiTrvEssai.h"
#include "storage/common/ConvertisseursNetXiTrv.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "storage/tests/NetTableEssai.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/meetings/TableTrv_DatesSession.h"
#include "tables/internships/TableTrv_TypeDeStage.h"

namespace NetTableTrv_SessionDeStageTest {

using namespace NetTableEssai;

TEST(NetTableTrv_SessionDeStage, EnregistrementCourantOctets) {
  auto base = NouvelleBaseXiTrvEssai();
  TypeTypeDeStage type{};
  const uint32_t numeroType = CreerLigne(*base->XiTypeDeStage(), type);
  auto net = Mapping<TNetSessionDeStage>(base.get(), base->XiSessionDeStage(), u"SESSIONDESTAGE");
  TypeSessionDeStage session{};
  session.Ident = 2;
  session.Libelle = u"Juin";
  session.NumeroTypeDeStage = numeroType;
  const std::string hexa = "02000000" "04000000" "4A75696E" + Hexa32(type.Ident);
  EXPECT_EQ(Ecrire(*net, session), hexa);
  const auto lu = Lire<TypeSessionDeStage>(*net, hexa);
  EXPECT_EQ(lu.Libelle, u"Juin");
  EXPECT_EQ(lu.NumeroTypeDeStage, numeroType);
  // The kind of internship is required.
  TypeNetSessionDeStage stocke{};
  TypeSessionDeStage article{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, article, erreur, 0);
  ASSERT_TRUE(erreur);
  EXPECT_NE(Messages(erreur).find("TXiTypeDeStage"), std::string::npos) << Messages(erreur);
}

TEST(NetTableTrv_SessionDeStage, DatesDesSessionsVLM) {
  TContexteStockageEssai contexte;
  contexte.Base->FInstancier = [](TNetBase* ANetBase) { TInstanciateurSessionDeStage::Instancier(ANetBase); };
  contexte.Base->Ouvrir(PMK_VIRAMEL, {10, 0, 0, 0});
  auto* net = dynamic_cast<TNetSessionDeStageVLMAvant11_0_0*>(contexte.Base->GetNetXiParNom(u"SESSIONDESTAGE"));
  ASSERT_NE(net, nullptr);
  TBaseXiTrv* base = contexte.BaseXi.get();
  TypeTypeDeStage type{};
  const uint32_t numeroType = CreerLigne(*base->XiTypeDeStage(), type);
  // 288 raw bytes: ident 6, label "Mai", padding, dates 3 and 4, the kind.
  std::vector<uint8_t> octets(288, 0xEE);
  octets[0] = 6;
  octets[1] = octets[2] = octets[3] = 0;
  octets[4] = 3;
  octets[5] = 'M';
  octets[6] = 'a';
  octets[7] = 'i';
  for (size_t i = 264; i < 284; ++i) octets[i] = 0;
  octets[271] = 0x40;  // 3.0
  octets[270] = 0x08;
  octets[279] = 0x40;  // 4.0
  octets[278] = 0x10;
  for (int i = 0; i < 4; ++i) octets[static_cast<size_t>(280 + i)] = static_cast<uint8_t>(type.Ident >> (8 * i));
  const auto stocke = ChaineCourteEssai::LireStocke<TypeNetSessionDeStageVLMAvant11_0_0>(
      &TypeInfo_TypeNetSessionDeStageVLMAvant11_0_0, Hexa(octets), false);
  TypeSessionDeStage article{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, article, erreur, 0);
  EXPECT_FALSE(erreur) << Messages(erreur);
  EXPECT_EQ(article.Libelle, u"Mai");
  EXPECT_EQ(article.NumeroTypeDeStage, numeroType);
  // A session never loaded gets no dates.
  auto autre = stocke;
  autre.Ident = 60;
  net->ConvertirDepuisNet(autre, article, erreur, 0);
  TypeSessionDeStage chargee{};
  chargee.Ident = 6;
  const uint32_t numero = base->XiSessionDeStage()->CreerArticle(chargee);
  ConvertisseursNetXiTrv::Dictionnaire(net)->TraiterPostLecture();
  ASSERT_EQ(base->XiDatesSession()->NbArticles(), 1u);
  TDynArray<uint32_t> numeros;
  base->XiDatesSession()->GetNumerosArticles(numeros);
  TypeDatesSession dates;
  base->XiDatesSession()->LireArticle(numeros[0], dates);
  EXPECT_EQ(dates.NumeroSession, numero);
  EXPECT_EQ(dates.DateDebut, 3.0);
  EXPECT_EQ(dates.DateFin, 4.0);
}

TEST(NetTableTrv_SessionDeStage, ChoixDuFormat) {
  const auto classe = [](TypeProduitMorvaneKelsa AProduit, std::initializer_list<uint8_t> AVersion) -> TClass {
    TContexteStockageEssai contexte;
    contexte.Base->FInstancier = [](TNetBase* ANetBase) { TInstanciateurSessionDeStage::Instancier(ANetBase); };
    contexte.Base->Ouvrir(AProduit, AVersion);
    TNetXi* net = contexte.Base->GetNetXiParNom(u"SESSIONDESTAGE");
    return net != nullptr ? net->ClassType() : nullptr;
  };
  EXPECT_EQ(classe(PMK_VIRAMEL, {10, 0, 0, 0}), TNetSessionDeStageVLMAvant11_0_0::StaticClass());
  EXPECT_EQ(classe(PMK_VIRAMEL, {19, 0, 0, 0}), TNetSessionDeStageVLMAvantTarvik::StaticClass());
  EXPECT_EQ(classe(PMK_VIRAMEL, {20, 0, 0, 0}), TNetSessionDeStage::StaticClass());
  EXPECT_EQ(classe(PMK_QEL, {20, 0, 0, 0}), TNetSessionDeStage::StaticClass());
}

}  // namespace NetTableTrv_SessionDeStageTest
