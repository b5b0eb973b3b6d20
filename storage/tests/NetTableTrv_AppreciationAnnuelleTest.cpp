#include "storage/marks/NetTableTrv_AppreciationAnnuelle.h"

#include <gtest/gtest.h>

#include <string>

#include "base/tests/BaseXiTrvEssai.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "storage/tests/NetTableEssai.h"

namespace NetTableTrv_AppreciationAnnuelleTest {

using namespace NetTableEssai;

TEST(NetTableTrv_AppreciationAnnuelle, ReferencesObligatoires) {
  auto base = NouvelleBaseXiTrvEssai();
  auto net = Mapping<TNetAppreciationAnnuelle>(base.get(), base->XiAppreciationAnnuelle(), u"APPRECIATIONANNUELLE");
  TypeNetAppreciationAnnuelle stocke{};
  stocke.Ident = 2;
  stocke.Prioritaire = true;
  stocke.Libelle = u"Progrès";
  TypeAppreciationAnnuelle appreciation{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, appreciation, erreur, 0);
  // Pupil and level are required: their 0 is reported; subject and service are not.
  EXPECT_EQ(Messages(erreur),
            "Erreur conversion déserialisation TXiAppreciationAnnuelle / Article inexistant TXiEleve - IDENT = 0 / "
            "Article inexistant TXiNiveau - IDENT = 0");
  EXPECT_TRUE(appreciation.Prioritaire);
  EXPECT_EQ(appreciation.Libelle, u"Progrès");
  // The grades product's form below 20 keeps no error without pupil.
  auto ancien = Mapping<TNetAppreciationAnnuelleVLMAvantTarvik>(base.get(), base->XiAppreciationAnnuelle(),
                                                                u"APPRECIATIONANNUELLE");
  TypeNetAppreciationAnnuelleVLMAvantTarvik stockeAncien{};
  stockeAncien.Ident = 2;
  stockeAncien.IdentEleve = 5;
  stockeAncien.Libelle = u"Progrès";
  ancien->ConvertirDepuisNet(stockeAncien, appreciation, erreur, 0);
  EXPECT_FALSE(erreur) << Messages(erreur);
  EXPECT_EQ(appreciation.NumeroEleve, 0u);
}

TEST(NetTableTrv_AppreciationAnnuelle, EnregistrementCourantEcritSansEleve) {
  auto base = NouvelleBaseXiTrvEssai();
  auto net = Mapping<TNetAppreciationAnnuelle>(base.get(), base->XiAppreciationAnnuelle(), u"APPRECIATIONANNUELLE");
  TypeAppreciationAnnuelle appreciation{};
  appreciation.Ident = 6;
  appreciation.Libelle = u"Bien";
  TypeNetAppreciationAnnuelle stocke{};
  IPtr<IResultat> erreur;
  net->ConvertirVersNet(appreciation, stocke, erreur, 1, 1);
  EXPECT_EQ(stocke.Ident, 6u);
  EXPECT_EQ(stocke.IdentEleve, 0u);
  EXPECT_EQ(stocke.Libelle, u"Bien");
  // The required pupil and level of number 0 are reported.
  EXPECT_EQ(Messages(erreur),
            "Erreur conversion sérialisation TXiAppreciationAnnuelle / Article inexistant TXiEleve - Numero = 0 / "
            "Article inexistant TXiNiveau - Numero = 0");
}

TEST(NetTableTrv_AppreciationAnnuelle, EnregistrementBrutVLMAvant11) {
  auto base = NouvelleBaseXiTrvEssai();
  auto net = Mapping<TNetAppreciationAnnuelleVLMAvant11_0_0>(base.get(), base->XiAppreciationAnnuelle(),
                                                             u"APPRECIATIONANNUELLE");
  const std::string hexa = "08000000" "00" "000000" "00000000" "00000000" "00000000" "00000000" "01" "0442696572" +
                           std::string(2 * 251, '0') + "000000";
  ASSERT_EQ(hexa.size(), 568u);
  const auto stocke = ChaineCourteEssai::LireStocke<TypeNetAppreciationAnnuelleVLMAvant11_0_0>(
      &TypeInfo_TypeNetAppreciationAnnuelleVLMAvant11_0_0, hexa, false);
  TypeAppreciationAnnuelle appreciation{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, appreciation, erreur, 0);
  EXPECT_FALSE(erreur);
  EXPECT_EQ(appreciation.Ident, 8u);
  EXPECT_TRUE(appreciation.Prioritaire);
  EXPECT_EQ(appreciation.Libelle, u"Bier");
}

TEST(NetTableTrv_AppreciationAnnuelle, ChoixDuFormat) {
  struct Cas {
    TypeProduitMorvaneKelsa produit;
    std::initializer_list<uint8_t> version;
    TClass classe;
  };
  const Cas cas[] = {{PMK_VIRAMEL, {10, 0, 0, 0}, TNetAppreciationAnnuelleVLMAvant11_0_0::StaticClass()},
                     {PMK_VIRAMEL, {12, 0, 0, 0}, TNetAppreciationAnnuelleVLMAvantTarvik::StaticClass()},
                     {PMK_VIRAMEL, {20, 0, 0, 0}, TNetAppreciationAnnuelle::StaticClass()},
                     {PMK_QEL, {16, 0, 0, 0}, nullptr},
                     {PMK_TARVIK, {20, 0, 0, 0}, TNetAppreciationAnnuelle::StaticClass()}};
  for (const Cas& c : cas) {
    TContexteStockageEssai contexte;
    contexte.Base->FInstancier = [](TNetBase* ANetBase) { TInstanciateurAppreciationAnnuelle::Instancier(ANetBase); };
    contexte.Base->Ouvrir(c.produit, c.version);
    TNetXi* net = contexte.Base->GetNetXiParNom(u"APPRECIATIONANNUELLE");
    EXPECT_EQ(net != nullptr ? net->ClassType() : nullptr, c.classe) << int(c.produit) << " " << int(*c.version.begin());
  }
}

}  // namespace NetTableTrv_AppreciationAnnuelleTest
