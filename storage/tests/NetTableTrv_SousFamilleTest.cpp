#include "storage/structure/NetTableTrv_SousFamille.h"

#include <gtest/gtest.h>

#include <string>

#include "base/tests/BaseXiTrvEssai.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "storage/tests/NetTableEssai.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/structure/TableTrv_Famille.h"

namespace NetTableTrv_SousFamilleTest {

using namespace NetTableEssai;

namespace {

TClass SousFamilleEssaiClasse(TypeProduitMorvaneKelsa AProduit, std::initializer_list<uint8_t> AVersion) {
  TContexteStockageEssai contexte;
  contexte.Base->FInstancier = [](TNetBase* ANetBase) { TInstanciateurSousFamille::Instancier(ANetBase); };
  contexte.Base->Ouvrir(AProduit, AVersion);
  TNetXi* net = contexte.Base->GetNetXiParNom(u"SOUSFAMILLE");
  return net != nullptr ? net->ClassType() : nullptr;
}

}  // namespace

TEST(NetTableTrv_SousFamille, EnregistrementCourantOctets) {
  auto base = NouvelleBaseXiTrvEssai();
  TypeFamille famille{};
  famille.Nom = u"F";
  const uint32_t numeroFamille = CreerLigne(*base->XiFamille(), famille);
  auto net = Mapping<TNetSousFamille>(base.get(), base->XiSousFamille(), u"SOUSFAMILLE");
  TypeSousFamille sousFamille{};
  sousFamille.Ident = 4;
  sousFamille.Nom = u"Ab";
  sousFamille.NumeroFamille = numeroFamille;
  const std::string hexa = "04000000" "02000000" "4162" + Hexa32(famille.Ident);
  EXPECT_EQ(Ecrire(*net, sousFamille), hexa);
  const auto lu = Lire<TypeSousFamille>(*net, hexa);
  EXPECT_EQ(lu.Ident, 4u);
  EXPECT_EQ(lu.Nom, u"Ab");
  EXPECT_EQ(lu.NumeroFamille, numeroFamille);
}

TEST(NetTableTrv_SousFamille, FamilleObligatoire) {
  auto base = NouvelleBaseXiTrvEssai();
  auto net = Mapping<TNetSousFamilleQELAvantTarvik>(base.get(), base->XiSousFamille(), u"SOUSFAMILLE");
  TypeNetSousFamilleQELAvantTarvik stocke{};
  stocke.Ident = 2;
  stocke.Nom = u"Sans";
  stocke.IdentFamille = 0;
  TypeSousFamille sousFamille{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, sousFamille, erreur, 0);
  ASSERT_TRUE(erreur);
  EXPECT_NE(Messages(erreur).find("TXiFamille"), std::string::npos) << Messages(erreur);
  EXPECT_EQ(sousFamille.NumeroFamille, 0u);
  EXPECT_EQ(sousFamille.Nom, u"Sans");
}

TEST(NetTableTrv_SousFamille, FormatsNotation) {
  auto base = NouvelleBaseXiTrvEssai();
  TypeFamille famille{};
  famille.Nom = u"F";
  const uint32_t numeroFamille = CreerLigne(*base->XiFamille(), famille);
  {
    auto net = Mapping<TNetSousFamilleVLMAvant11_0_0>(base.get(), base->XiSousFamille(), u"SOUSFAMILLE");
    const auto stocke = ChaineCourteEssai::DepuisHexa<TypeNetSousFamilleVLMAvant11_0_0>(
        "05000000" + Hexa32(famille.Ident) + "024142" + std::string(34, '0'));
    TypeSousFamille sousFamille{};
    IPtr<IResultat> erreur;
    net->ConvertirDepuisNet(stocke, sousFamille, erreur, 0);
    EXPECT_FALSE(erreur) << Messages(erreur);
    EXPECT_EQ(sousFamille.Ident, 5u);
    EXPECT_EQ(sousFamille.Nom, u"AB");
    EXPECT_EQ(sousFamille.NumeroFamille, numeroFamille);
  }
  {
    auto net = Mapping<TNetSousFamilleVLMAvantTarvik>(base.get(), base->XiSousFamille(), u"SOUSFAMILLE");
    TypeNetSousFamilleVLMAvantTarvik stocke{};
    stocke.Ident = 6;
    stocke.IdentFamille = famille.Ident;
    stocke.Nom = u"Groupe B";
    const std::string brut = ChaineCourteEssai::HexaDe(stocke);
    ASSERT_EQ(brut.size(), 88u);
    TypeSousFamille sousFamille{};
    IPtr<IResultat> erreur;
    net->ConvertirDepuisNet(ChaineCourteEssai::DepuisHexa<TypeNetSousFamilleVLMAvantTarvik>(brut), sousFamille,
                            erreur, 0);
    EXPECT_FALSE(erreur) << Messages(erreur);
    EXPECT_EQ(sousFamille.Nom, u"Groupe B");
    EXPECT_EQ(sousFamille.NumeroFamille, numeroFamille);
  }
}

TEST(NetTableTrv_SousFamille, ChoixDuFormat) {
  EXPECT_EQ(SousFamilleEssaiClasse(PMK_QEL, {19, 0, 0, 0}), TNetSousFamilleQELAvantTarvik::StaticClass());
  EXPECT_EQ(SousFamilleEssaiClasse(PMK_QEL, {20, 0, 0, 0}), TNetSousFamille::StaticClass());
  EXPECT_EQ(SousFamilleEssaiClasse(PMK_VIRAMEL, {8, 0, 0, 0}), nullptr);
  EXPECT_EQ(SousFamilleEssaiClasse(PMK_VIRAMEL, {10, 0, 0, 0}), TNetSousFamilleVLMAvant11_0_0::StaticClass());
  EXPECT_EQ(SousFamilleEssaiClasse(PMK_VIRAMEL, {19, 0, 0, 0}), TNetSousFamilleVLMAvantTarvik::StaticClass());
  EXPECT_EQ(SousFamilleEssaiClasse(PMK_TARVIK, {20, 0, 0, 0}), TNetSousFamille::StaticClass());
}

}  // namespace NetTableTrv_SousFamilleTest
