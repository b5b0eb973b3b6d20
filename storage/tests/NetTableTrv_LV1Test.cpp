#include "storage/forecast/NetTableTrv_LV1.h"

#include <gtest/gtest.h>

#include "storage/common/TypeNetCommande.h"
#include "storage/tests/NetBaseMatieresEssai.h"

namespace NetTableTrv_LV1Test {

using Type_ProduitMorvaneKelsa::CreerVersion;

namespace {

void DeclarerLV1(TNetBase* ANetBase) { TInstanciateurLV1::Instancier(ANetBase); }

struct CasClasseLV1 {
  TypeProduitMorvaneKelsa Produit;
  std::initializer_list<uint8_t> Version;
  const char* Classe;
};

}  // namespace

TEST(NetTableTrv_LV1, ClasseSelonProduitEtVersion) {
  const CasClasseLV1 cas[] = {
      {PMK_QEL, {15}, "nil"},
      {PMK_QEL, {16, 0, 0, 0}, "TNetLV1TrvAvant2000"},
      {PMK_QEL, {20}, "TNetLV1"},
      {PMK_TARVIK, {19}, "nil"},
      {PMK_TARVIK, {20, 0, 0, 0}, "TNetLV1"},
      {PMK_VIRAMEL, {10}, "TNetLV1VLMAvant11_0_0"},
      {PMK_VIRAMEL, {12}, "TNetLV1TrvAvant2000"},
      {PMK_VIRAMEL, {20}, "TNetLV1"},
  };
  for (const CasClasseLV1& c : cas) {
    TContexteMatieresEssai contexte(c.Produit, CreerVersion(c.Version), DeclarerLV1);
    EXPECT_EQ(contexte.ClasseNetXi(u"LV1"), c.Classe) << static_cast<int>(c.Produit);
  }
}

TEST(NetTableTrv_LV1, TroisFormatsLus) {
  TContexteMatieresEssai courant(PMK_TARVIK, CreerVersion({21, 0, 0, 0}), DeclarerLV1);
  const TypeLV1 langue{4, u"ANGLAIS"};
  const std::string hex = courant.Ecrire(u"LV1", &langue);
  EXPECT_EQ(hex, "04000000" "07000000414E474C414953");
  TypeLV1 lu{};
  courant.Lire(u"LV1", hex, &lu);
  EXPECT_EQ(lu.Libelle, u"ANGLAIS");

  TContexteMatieresEssai qel(PMK_QEL, CreerVersion({16, 0, 0, 1}), DeclarerLV1);
  qel.Lire(u"LV1", HexCardinal(5) + HexCourte("ESPAGNOL", 12), &lu);
  EXPECT_EQ(lu.Ident, 5u);
  EXPECT_EQ(lu.Libelle, u"ESPAGNOL");

  TContexteMatieresEssai brut(PMK_VIRAMEL, CreerVersion({10}), DeclarerLV1);
  brut.Lire(u"LV1", HexCardinal(6) + HexCourteAnsi("ITALIEN", 15), &lu);
  EXPECT_EQ(lu.Ident, 6u);
  EXPECT_EQ(lu.Libelle, u"ITALIEN");
}

TEST(NetTableTrv_LV1, SuppressionNeConvertitRien) {
  TContexteMatieresEssai contexte(PMK_TARVIK, CreerVersion({21, 0, 0, 0}), DeclarerLV1);
  auto* net = dynamic_cast<TNetLV1*>(contexte.NetXi(u"LV1"));
  ASSERT_NE(net, nullptr);
  const TypeNetLV1 stocke{8, u"A"};
  TypeLV1 langue{1, u"X"};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, langue, erreur, GenreDeNetCommande(TypeNetCommande::S));
  EXPECT_EQ(langue.Ident, 1u);
  EXPECT_EQ(langue.Libelle, u"X");
}

TEST(NetTableTrv_LV1, LongueurAnsiTropGrandeArreteLaLecture) {
  TContexteMatieresEssai brut(PMK_VIRAMEL, CreerVersion({10}), DeclarerLV1);
  std::string hex = HexCardinal(6) + HexCourteAnsi("ITALIEN", 15);
  hex.replace(8, 2, "10");  // 16 characters announced in a capacity of 15
  TypeLV1 lu{};
  EXPECT_ANY_THROW(brut.Lire(u"LV1", hex, &lu));
}

}  // namespace NetTableTrv_LV1Test
