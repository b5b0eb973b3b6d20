#include "storage/forecast/NetTableTrv_Option.h"

#include <gtest/gtest.h>

#include "storage/common/TypeNetCommande.h"
#include "storage/tests/NetBaseMatieresEssai.h"

namespace NetTableTrv_OptionTest {

using Type_ProduitMorvaneKelsa::CreerVersion;

namespace {

void DeclarerOptions(TNetBase* ANetBase) { TInstanciateurOption::Instancier(ANetBase); }

struct CasClasseOption {
  TypeProduitMorvaneKelsa Produit;
  std::initializer_list<uint8_t> Version;
  const char* Classe;
};

}  // namespace

TEST(NetTableTrv_Option, ClasseSelonProduitEtVersion) {
  const CasClasseOption cas[] = {
      {PMK_QEL, {15}, "nil"},
      {PMK_QEL, {16, 0, 0, 0}, "TNetOptionTrvAvant2000"},
      {PMK_QEL, {19, 9}, "TNetOptionTrvAvant2000"},
      {PMK_QEL, {20}, "TNetOption"},
      {PMK_TARVIK, {19}, "nil"},
      {PMK_TARVIK, {20, 0, 0, 0}, "TNetOption"},
      {PMK_VIRAMEL, {10}, "TNetOptionVLMAvant11_0_0"},
      {PMK_VIRAMEL, {11}, "TNetOptionTrvAvant2000"},
      {PMK_VIRAMEL, {20}, "TNetOption"},
  };
  for (const CasClasseOption& c : cas) {
    TContexteMatieresEssai contexte(c.Produit, CreerVersion(c.Version), DeclarerOptions);
    EXPECT_EQ(contexte.ClasseNetXi(u"OPTION"), c.Classe) << static_cast<int>(c.Produit);
  }
}

TEST(NetTableTrv_Option, EnregistrementCourantEcritEtRelu) {
  TContexteMatieresEssai contexte(PMK_TARVIK, CreerVersion({21, 0, 0, 0}), DeclarerOptions);
  const TypeOption option{3, u"LATIN", u"", u"GREC"};
  const std::string hex = contexte.Ecrire(u"OPTION", &option);
  EXPECT_EQ(hex, "03000000" "050000004C4154494E" "00000000" "0400000047524543");
  TypeOption lu{};
  contexte.Lire(u"OPTION", hex, &lu);
  EXPECT_EQ(lu.Option1, u"LATIN");
  EXPECT_EQ(lu.Option3, u"GREC");
}

TEST(NetTableTrv_Option, SuppressionNeConvertitRien) {
  TContexteMatieresEssai contexte(PMK_TARVIK, CreerVersion({21, 0, 0, 0}), DeclarerOptions);
  auto* net = dynamic_cast<TNetOption*>(contexte.NetXi(u"OPTION"));
  ASSERT_NE(net, nullptr);
  const TypeNetOption stocke{8, u"A", u"B", u"C"};
  TypeOption option{1, u"X", u"Y", u"Z"};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, option, erreur, GenreDeNetCommande(TypeNetCommande::S));
  EXPECT_FALSE(erreur);
  EXPECT_EQ(option.Ident, 1u);
  EXPECT_EQ(option.Option1, u"X");
  TypeNetOption ecrit{};
  net->ConvertirVersNet(option, ecrit, erreur, 1, GenreDeNetCommande(TypeNetCommande::S));
  EXPECT_EQ(ecrit.Ident, 0u);
  EXPECT_TRUE(ecrit.Option1.empty());
  net->ConvertirDepuisNet(stocke, option, erreur, GenreDeNetCommande(TypeNetCommande::M));
  EXPECT_EQ(option.Ident, 8u);
}

TEST(NetTableTrv_Option, FormatsAnciensLusEntiers) {
  TContexteMatieresEssai qel(PMK_QEL, CreerVersion({17}), DeclarerOptions);
  TypeOption lu{};
  qel.Lire(u"OPTION", HexCardinal(2) + HexCourte("ALLEMAND", 12) + HexCourte("", 12) + HexCourte("DP3", 12), &lu);
  EXPECT_EQ(lu.Ident, 2u);
  EXPECT_EQ(lu.Option1, u"ALLEMAND");
  EXPECT_EQ(lu.Option2, u"");
  EXPECT_EQ(lu.Option3, u"DP3");

  // 13-byte fields at 4, 17 and 30: twelve characters read whole.
  TContexteMatieresEssai brut(PMK_VIRAMEL, CreerVersion({10}), DeclarerOptions);
  brut.Lire(u"OPTION",
            HexCardinal(6) + HexCourteAnsi("ABCDEFGHIJKL", 12) + HexCourteAnsi("X", 12) + HexCourteAnsi("YZ", 12) + "00",
            &lu);
  EXPECT_EQ(lu.Ident, 6u);
  EXPECT_EQ(lu.Option1, u"ABCDEFGHIJKL");
  EXPECT_EQ(lu.Option2, u"X");
  EXPECT_EQ(lu.Option3, u"YZ");
}

}  // namespace NetTableTrv_OptionTest
