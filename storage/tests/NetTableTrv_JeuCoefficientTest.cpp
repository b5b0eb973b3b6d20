#include "storage/marks/NetTableTrv_JeuCoefficient.h"

#include <gtest/gtest.h>

#include <string>

#include "base/tests/BaseXiTrvEssai.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "storage/tests/NetTableEssai.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/marks/TableTrv_PeriodeNotation.h"

namespace NetTableTrv_JeuCoefficientTest {

using namespace NetTableEssai;

namespace {

TClass JeuCoefficientEssaiClasse(TypeProduitMorvaneKelsa AProduit, std::initializer_list<uint8_t> AVersion) {
  TContexteStockageEssai contexte;
  contexte.Base->FInstancier = [](TNetBase* ANetBase) { TInstanciateurJeuCoefficient::Instancier(ANetBase); };
  contexte.Base->Ouvrir(AProduit, AVersion);
  TNetXi* net = contexte.Base->GetNetXiParNom(u"JEUCOEFFICIENT");
  return net != nullptr ? net->ClassType() : nullptr;
}

}  // namespace

TEST(NetTableTrv_JeuCoefficient, EnregistrementCourantOctets) {
  auto base = NouvelleBaseXiTrvEssai();
  const uint32_t classe = CreerLigneAvec(*base->XiClasse(), &TypeClasse::Nom, Chaine(u"6A"));
  const uint32_t periode = CreerLigneAvec(*base->XiPeriodeNotation(), &TypePeriodeNotation::Libelle, Chaine(u"T1"));
  ASSERT_NE(classe, 0u);
  ASSERT_NE(periode, 0u);
  const uint32_t identClasse = base->XiClasse()->GetIdentDeNumero(classe);
  const uint32_t identPeriode = base->XiPeriodeNotation()->GetIdentDeNumero(periode);
  auto net = Mapping<TNetJeuCoefficient>(base.get(), base->XiJeuCoefficient(), u"JEUCOEFFICIENT");
  TypeJeuCoefficient jeu{};
  jeu.Ident = 4;
  jeu.NumeroClasse = classe;
  jeu.NumeroPeriodeNotation = periode;
  jeu.Libelle = u"Jeu";
  const std::string hexa = "04000000" + Hexa32(identClasse) + Hexa32(identPeriode) + "03000000" "4A6575";
  EXPECT_EQ(Ecrire(*net, jeu), hexa);
  const auto lu = Lire<TypeJeuCoefficient>(*net, hexa);
  EXPECT_EQ(lu.Ident, 4u);
  EXPECT_EQ(lu.NumeroClasse, classe);
  EXPECT_EQ(lu.NumeroPeriodeNotation, periode);
  EXPECT_EQ(lu.Libelle, u"Jeu");
}

TEST(NetTableTrv_JeuCoefficient, ClasseEtPeriodeObligatoires) {
  auto base = NouvelleBaseXiTrvEssai();
  auto net = Mapping<TNetJeuCoefficient>(base.get(), base->XiJeuCoefficient(), u"JEUCOEFFICIENT");
  TypeNetJeuCoefficient stocke{};
  stocke.Ident = 1;
  stocke.IdentPeriode = 42;
  TypeJeuCoefficient jeu{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, jeu, erreur, 0);
  const std::string messages = Messages(erreur);
  EXPECT_NE(messages.find("Article inexistant TXiClasse - IDENT = 0"), std::string::npos) << messages;
  EXPECT_NE(messages.find("Article inexistant TXiPeriodeNotation - IDENT = 42"), std::string::npos) << messages;
  EXPECT_EQ(jeu.NumeroClasse, 0u);
  EXPECT_EQ(jeu.NumeroPeriodeNotation, 0u);
  EXPECT_EQ(jeu.Ident, 1u);
}

TEST(NetTableTrv_JeuCoefficient, FormatsAnciens) {
  auto base = NouvelleBaseXiTrvEssai();
  const uint32_t classe = CreerLigneAvec(*base->XiClasse(), &TypeClasse::Nom, Chaine(u"5B"));
  const uint32_t periode = CreerLigneAvec(*base->XiPeriodeNotation(), &TypePeriodeNotation::Libelle, Chaine(u"S1"));
  const uint32_t identClasse = base->XiClasse()->GetIdentDeNumero(classe);
  const uint32_t identPeriode = base->XiPeriodeNotation()->GetIdentDeNumero(periode);
  // Below 11: aligned raw record, "Année" in code page 1252.
  const std::string hexa11 = "09000000" "01" "000000" + Hexa32(identClasse) + Hexa32(identPeriode) +
                             "05416E6EE965" + std::string(2 * 10, '0');
  ASSERT_EQ(hexa11.size(), 64u);
  const auto stocke11 = ChaineCourteEssai::LireStocke<TypeNetJeuCoefficientVLMAvant11_0_0>(
      &TypeInfo_TypeNetJeuCoefficientVLMAvant11_0_0, hexa11, false);
  EXPECT_TRUE(stocke11.SuppressionClient);
  auto net11 = Mapping<TNetJeuCoefficientVLMAvant11_0_0>(base.get(), base->XiJeuCoefficient(), u"JEUCOEFFICIENT");
  TypeJeuCoefficient jeu{};
  IPtr<IResultat> erreur;
  net11->ConvertirDepuisNet(stocke11, jeu, erreur, 0);
  EXPECT_FALSE(erreur) << Messages(erreur);
  EXPECT_EQ(jeu.Ident, 9u);
  EXPECT_EQ(jeu.Libelle, u"Année");
  EXPECT_EQ(jeu.NumeroClasse, classe);
  EXPECT_EQ(jeu.NumeroPeriodeNotation, periode);
  // Outside a grade-book base the deletion flag is ignored.
  EXPECT_NO_THROW(
      net11->ApresLectureArticle(const_cast<TypeNetJeuCoefficientVLMAvant11_0_0*>(&stocke11), 1, erreur, nullptr));
  EXPECT_FALSE(erreur);
  // Below 20: a wide short string of capacity 12.
  TypeNetJeuCoefficientVLMAvantTarvik stocke{};
  stocke.Ident = 10;
  stocke.IdentClasse = identClasse;
  stocke.IdentPeriode = identPeriode;
  stocke.Libelle = u"Coefs";
  const auto relu = ChaineCourteEssai::LireStocke<TypeNetJeuCoefficientVLMAvantTarvik>(
      &TypeInfo_TypeNetJeuCoefficientVLMAvantTarvik, ChaineCourteEssai::HexaDe(stocke), false);
  auto net20 = Mapping<TNetJeuCoefficientVLMAvantTarvik>(base.get(), base->XiJeuCoefficient(), u"JEUCOEFFICIENT");
  net20->ConvertirDepuisNet(relu, jeu, erreur, 0);
  EXPECT_FALSE(erreur) << Messages(erreur);
  EXPECT_EQ(jeu.Libelle, u"Coefs");
  EXPECT_EQ(jeu.Ident, 10u);
  stocke.Libelle.FLongueur = 13;
  EXPECT_THROW(net20->ConvertirDepuisNet(stocke, jeu, erreur, 0), Exception);
}

TEST(NetTableTrv_JeuCoefficient, ChoixDuFormat) {
  EXPECT_EQ(JeuCoefficientEssaiClasse(PMK_VIRAMEL, {10, 0, 0, 0}), TNetJeuCoefficientVLMAvant11_0_0::StaticClass());
  EXPECT_EQ(JeuCoefficientEssaiClasse(PMK_VIRAMEL, {11, 0, 0, 0}), TNetJeuCoefficientVLMAvantTarvik::StaticClass());
  EXPECT_EQ(JeuCoefficientEssaiClasse(PMK_VIRAMEL, {20, 0, 0, 0}), TNetJeuCoefficient::StaticClass());
  EXPECT_EQ(JeuCoefficientEssaiClasse(PMK_QEL, {19, 0, 0, 0}), nullptr);
  EXPECT_EQ(JeuCoefficientEssaiClasse(PMK_QEL, {20, 0, 0, 0}), TNetJeuCoefficient::StaticClass());
  EXPECT_EQ(JeuCoefficientEssaiClasse(PMK_TARVIK, {19, 0, 0, 0}), nullptr);
}

}  // namespace NetTableTrv_JeuCoefficientTest
