#include "storage/meetings/NetTableTrv_IndisponibiliteConseil.h"

#include <gtest/gtest.h>

#include <string>

#include "base/tests/BaseXiTrvEssai.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "storage/tests/NetTableEssai.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/meetings/TableTrv_ConseilDeClasse.h"

namespace NetTableTrv_IndisponibiliteConseilTest {

using namespace NetTableEssai;

namespace {

TClass IndisponibiliteConseilEssaiClasse(TypeProduitMorvaneKelsa AProduit, std::initializer_list<uint8_t> AVersion) {
  TContexteStockageEssai contexte;
  contexte.Base->FInstancier = [](TNetBase* ANetBase) { TInstanciateurIndisponibiliteConseil::Instancier(ANetBase); };
  contexte.Base->Ouvrir(AProduit, AVersion);
  TNetXi* net = contexte.Base->GetNetXiParNom(u"INDISPONIBILITECONSEIL");
  return net != nullptr ? net->ClassType() : nullptr;
}

}  // namespace

TEST(NetTableTrv_IndisponibiliteConseil, EnregistrementOctets) {
  auto base = NouvelleBaseXiTrvEssai();
  TypeConseilDeClasse conseil{};
  const uint32_t numeroConseil = CreerLigne(*base->XiConseilDeClasse(), conseil);
  auto net = Mapping<TNetIndisponibiliteConseil>(base.get(), base->XiIndisponibiliteConseil(), u"INDISPONIBILITECONSEIL");
  TypeIndisponibiliteConseil indispo{};
  indispo.Ident = 6;
  indispo.NumeroConseil = numeroConseil;
  indispo.PlaceDebut = 2;
  indispo.PlaceFin = 9;
  const std::string hexa = "06000000" + Hexa32(conseil.Ident) + "02000000" "09000000";
  EXPECT_EQ(Ecrire(*net, indispo), hexa);
  const auto lu = Lire<TypeIndisponibiliteConseil>(*net, hexa);
  EXPECT_EQ(lu.Ident, 6u);
  EXPECT_EQ(lu.NumeroConseil, numeroConseil);
  EXPECT_EQ(lu.PlaceDebut, 2u);
  EXPECT_EQ(lu.PlaceFin, 9u);
  // An unknown council is reported and left 0.
  TypeNetIndisponibiliteConseil stocke{};
  stocke.IdentConseil = 123456;
  TypeIndisponibiliteConseil article{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, article, erreur, 0);
  ASSERT_TRUE(erreur);
  EXPECT_NE(Messages(erreur).find("TXiConseilDeClasse"), std::string::npos) << Messages(erreur);
  EXPECT_EQ(article.NumeroConseil, 0u);
}

TEST(NetTableTrv_IndisponibiliteConseil, ChoixDuFormat) {
  EXPECT_EQ(IndisponibiliteConseilEssaiClasse(PMK_QEL, {12, 0, 0, 0}), TNetIndisponibiliteConseil::StaticClass());
  EXPECT_EQ(IndisponibiliteConseilEssaiClasse(PMK_VIRAMEL, {12, 0, 0, 0}), nullptr);
  EXPECT_EQ(IndisponibiliteConseilEssaiClasse(PMK_VIRAMEL, {20, 0, 0, 0}), TNetIndisponibiliteConseil::StaticClass());
  EXPECT_EQ(IndisponibiliteConseilEssaiClasse(PMK_TARVIK, {20, 0, 0, 0}), TNetIndisponibiliteConseil::StaticClass());
}

}  // namespace NetTableTrv_IndisponibiliteConseilTest
