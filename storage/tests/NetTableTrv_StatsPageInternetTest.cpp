#include "storage/communication/NetTableTrv_StatsPageInternet.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "base/tests/BaseXiTrvEssai.h"
#include "storage/common/TypeNetCommande.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "storage/tests/NetTableEssai.h"

namespace NetTableTrv_StatsPageInternetTest {

using namespace NetTableEssai;

TEST(NetTableTrv_StatsPageInternet, EnregistrementCourantOctets) {
  auto base = NouvelleBaseXiTrvEssai();
  auto net = Mapping<TNetStatsPageInternet>(base.get(), base->XiStatsPageInternet(), u"STATSPAGEINTERNET");
  TypeStatsPageInternet stats{};
  stats.Ident = 7;
  stats.Onglet = static_cast<TypeGenreOngletInternet>(3);
  stats.Espace = Espace_Parent;
  stats.Date = 2.0;         // 00 00 00 00 00 00 00 40
  stats.NombreDAcces = 258;
  stats.NombreDeVisualisation = 5;
  stats.TempsSurPage = 0.5;  // 00 00 00 00 00 00 E0 3F
  const std::string hexa = "07000000" "03" "02" "0000000000000040" "02010000" "05000000" "000000000000E03F";
  EXPECT_EQ(Ecrire(*net, stats), hexa);
  const auto lu = Lire<TypeStatsPageInternet>(*net, hexa);
  EXPECT_EQ(lu.Ident, 7u);
  EXPECT_EQ(lu.Onglet, stats.Onglet);
  EXPECT_EQ(lu.Espace, Espace_Parent);
  EXPECT_EQ(lu.Date, 2.0);
  EXPECT_EQ(lu.NombreDAcces, 258u);
  EXPECT_EQ(lu.NombreDeVisualisation, 5u);
  EXPECT_EQ(lu.TempsSurPage, 0.5);
}

TEST(NetTableTrv_StatsPageInternet, AncienFormatAligne) {
  auto base = NouvelleBaseXiTrvEssai();
  auto net =
      Mapping<TNetStatsPageInternetVLMAvant11_0_0>(base.get(), base->XiStatsPageInternet(), u"STATSPAGEINTERNET");
  const std::string brut = "09000000" "01" "03" "AAAA" "0000000000000040" "04000000" "06000000" "000000000000E03F";
  const auto stocke = ChaineCourteEssai::DepuisHexa<TypeNetStatsPageInternetVLMAvant11_0_0>(brut);
  TypeStatsPageInternet stats{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, stats, erreur, 0);
  EXPECT_FALSE(erreur) << Messages(erreur);
  EXPECT_EQ(stats.Ident, 9u);
  EXPECT_EQ(stats.Onglet, static_cast<TypeGenreOngletInternet>(1));
  EXPECT_EQ(stats.Espace, Espace_Eleve);
  EXPECT_EQ(stats.Date, 2.0);
  EXPECT_EQ(stats.NombreDAcces, 4u);
  EXPECT_EQ(stats.NombreDeVisualisation, 6u);
  EXPECT_EQ(stats.TempsSurPage, 0.5);
}

TEST(NetTableTrv_StatsPageInternet, SuppressionNeConvertitRien) {
  auto base = NouvelleBaseXiTrvEssai();
  auto net = Mapping<TNetStatsPageInternet>(base.get(), base->XiStatsPageInternet(), u"STATSPAGEINTERNET");
  TypeNetStatsPageInternet stocke{};
  stocke.Ident = 5;
  stocke.NombreDAcces = 9;
  TypeStatsPageInternet stats{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, stats, erreur, GenreDeNetCommande(TypeNetCommande::S));
  EXPECT_EQ(stats.Ident, 0u);
  EXPECT_EQ(stats.NombreDAcces, 0u);
  TypeStatsPageInternet article{};
  article.Ident = 3;
  TypeNetStatsPageInternet sortie{};
  net->ConvertirVersNet(article, sortie, erreur, 1, GenreDeNetCommande(TypeNetCommande::S));
  EXPECT_EQ(static_cast<uint32_t>(sortie.Ident), 0u);
}

TEST(NetTableTrv_StatsPageInternet, EspaceInconnuSignale) {
  auto base = NouvelleBaseXiTrvEssai();
  auto net = Mapping<TNetStatsPageInternet>(base.get(), base->XiStatsPageInternet(), u"STATSPAGEINTERNET");
  TypeNetStatsPageInternet stocke{};
  stocke.Ident = 5;
  stocke.Espace = 14;
  stocke.Onglet = 200;
  TypeStatsPageInternet stats{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, stats, erreur, 0);
  ASSERT_TRUE(erreur);
  EXPECT_NE(Messages(erreur).find("Espace"), std::string::npos) << Messages(erreur);
  EXPECT_NE(Messages(erreur).find("Onglet"), std::string::npos) << Messages(erreur);
  EXPECT_EQ(stats.Espace, Espace_Commun);
  EXPECT_EQ(stats.Ident, 5u);
}

TEST(NetTableTrv_StatsPageInternet, ChoixDuFormatEtExistence) {
  for (const auto& [produit, version, attendu] :
       {std::tuple{PMK_VIRAMEL, 10, TNetStatsPageInternetVLMAvant11_0_0::StaticClass()},
        std::tuple{PMK_VIRAMEL, 11, TNetStatsPageInternet::StaticClass()},
        std::tuple{PMK_QEL, 15, TClass(nullptr)}, std::tuple{PMK_QEL, 16, TNetStatsPageInternet::StaticClass()},
        std::tuple{PMK_TARVIK, 19, TClass(nullptr)}, std::tuple{PMK_TARVIK, 20, TNetStatsPageInternet::StaticClass()}}) {
    TContexteStockageEssai contexte;
    contexte.Base->FInstancier = [](TNetBase* ANetBase) { TInstanciateurStatsPageInternet::Instancier(ANetBase); };
    contexte.Base->Ouvrir(produit, {static_cast<uint8_t>(version), 0, 0, 0});
    TNetXi* netXi = contexte.Base->GetNetXiParNom(u"STATSPAGEINTERNET");
    EXPECT_EQ(netXi != nullptr ? netXi->ClassType() : nullptr, attendu) << produit << " " << version;
  }
}

}  // namespace NetTableTrv_StatsPageInternetTest
