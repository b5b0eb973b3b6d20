#include "storage/timetable/NetTableTrv_TrajetSite.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "base/tests/BaseXiTrvEssai.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "storage/tests/NetTableEssai.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/timetable/TableTrv_Site.h"

namespace NetTableTrv_TrajetSiteTest {

using namespace NetTableEssai;

TEST(NetTableTrv_TrajetSite, EnregistrementOctets) {
  auto base = NouvelleBaseXiTrvEssai();
  TypeSite a{};
  a.Nom = u"A";
  const uint32_t numeroA = CreerLigne(*base->XiSite(), a);
  TypeSite b{};
  b.Nom = u"B";
  const uint32_t numeroB = CreerLigne(*base->XiSite(), b);
  auto net = Mapping<TNetTrajetSite>(base.get(), base->XiTrajetSite(), u"TRAJETSITE");
  TypeTrajetSite trajet{};
  trajet.Ident = 4;
  trajet.NumeroSiteA = numeroA;
  trajet.NumeroSiteB = numeroB;
  trajet.DureeTrajet = TypeDuree::DepuisReel(0.5);
  // 0.5 as a little-endian double: 3FE0000000000000.
  const std::string hexa = "04000000" + Hexa32(a.Ident) + Hexa32(b.Ident) + "000000000000E03F";
  EXPECT_EQ(Ecrire(*net, trajet), hexa);
  const auto lu = Lire<TypeTrajetSite>(*net, hexa);
  EXPECT_EQ(lu.NumeroSiteA, numeroA);
  EXPECT_EQ(lu.NumeroSiteB, numeroB);
  EXPECT_EQ(lu.DureeTrajet.FValeur, 0.5);
  // Both sites are required.
  TypeNetTrajetSite stocke{};
  stocke.Ident = 5;
  stocke.IdentSiteA = a.Ident;
  stocke.IdentSiteB = 999;
  TypeTrajetSite article{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, article, erreur, 0);
  ASSERT_TRUE(erreur);
  EXPECT_NE(Messages(erreur).find("IDENT = 999"), std::string::npos) << Messages(erreur);
  EXPECT_EQ(article.NumeroSiteA, numeroA);
  EXPECT_EQ(article.NumeroSiteB, 0u);
}

TEST(NetTableTrv_TrajetSite, Existence) {
  for (const auto& [produit, version, present] :
       {std::tuple{PMK_TARVIK, 19, false}, std::tuple{PMK_TARVIK, 20, true}, std::tuple{PMK_VIRAMEL, 11, false},
        std::tuple{PMK_VIRAMEL, 12, true}, std::tuple{PMK_QEL, 10, true}}) {
    TContexteStockageEssai contexte;
    contexte.Base->FInstancier = [](TNetBase* ANetBase) { TInstanciateurTrajetSite::Instancier(ANetBase); };
    contexte.Base->Ouvrir(produit, {static_cast<uint8_t>(version), 0, 0, 0});
    TNetXi* net = contexte.Base->GetNetXiParNom(u"TRAJETSITE");
    EXPECT_EQ(net != nullptr, present) << produit << " " << version;
    if (net != nullptr) {
      EXPECT_EQ(net->ClassType(), TNetTrajetSite::StaticClass());
    }
  }
}

}  // namespace NetTableTrv_TrajetSiteTest
