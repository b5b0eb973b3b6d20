#include <gtest/gtest.h>

#include <string>

#include "base/BaseXiTrv.h"
#include "storage/common/ConvertisseursNetXiTrv.h"
#include "storage/forecast/NetTableTrv_RelationEtablissementLV1.h"
#include "storage/common/TypeNetCommande.h"
#include "storage/tests/NetBaseMatieresEssai.h"
#include "tables/structure/TableTrv_Etablissement.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/forecast/TableTrv_LV1.h"

namespace NetTableTrv_RelationEtablissementLV1Test {

using Type_ProduitMorvaneKelsa::CreerVersion;

namespace {

void RelationEtablissementLV1EssaiDeclarer(TNetBase* ANetBase) {
  TInstanciateurRelationEtablissementLV1::Instancier(ANetBase);
}

// The base of the product and version given, one row in each table the
// links refer to.
struct TRelationEtablissementLV1Essai {
  TRelationEtablissementLV1Essai(TypeProduitMorvaneKelsa AProduit, std::initializer_list<uint8_t> AVersion)
      : Contexte(AProduit, CreerVersion(AVersion), RelationEtablissementLV1EssaiDeclarer) {
    TBaseXiTrv* base = Contexte.BaseXi.get();
    NumeroEtablissement = CreerLigne(*base->XiEtablissement(), Etablissement);
    NumeroLV1 = CreerLigne(*base->XiLV1(), LV1);
  }
  TNetXi* Net() const { return Contexte.NetXi(u"RELATIONETABLISSEMENTLV1"); }

  TContexteMatieresEssai Contexte;
  TypeEtablissement Etablissement{};
  TypeLV1 LV1{};
  uint32_t NumeroEtablissement = 0, NumeroLV1 = 0;
};

}  // namespace

TEST(NetTableTrv_RelationEtablissementLV1, ClasseSelonProduitEtVersion) {
  struct Cas {
    TypeProduitMorvaneKelsa Produit;
    std::initializer_list<uint8_t> Version;
    const char* Classe;
  };
  const Cas cas[] = {{PMK_VIRAMEL, {10}, "TNetRelationEtablissementAccueilLV1VLMAvant11_0_0"},
                     {PMK_VIRAMEL, {11, 5}, "TNetRelationEtablissementAccueilLV1VLMAvant12_0_0"},
                     {PMK_VIRAMEL, {12}, "TNetRelationEtablissementLV1"},
                     {PMK_TARVIK, {19}, "nil"},
                     {PMK_TARVIK, {20, 0, 0, 0}, "TNetRelationEtablissementLV1"},
                     {PMK_QEL, {20, 0, 0, 0}, "TNetRelationEtablissementLV1"}};
  for (const Cas& c : cas) {
    TRelationEtablissementLV1Essai essai(c.Produit, c.Version);
    EXPECT_EQ(essai.Contexte.ClasseNetXi(u"RELATIONETABLISSEMENTLV1"), c.Classe) << c.Produit;
  }
}

TEST(NetTableTrv_RelationEtablissementLV1, EnregistrementOctetsEtRelecture) {
  TRelationEtablissementLV1Essai essai(PMK_TARVIK, {20, 0, 0, 0});
  TypeRelationEtablissementLV1 relation{};
  relation.Ident = 9;
  relation.NumeroEtablissement = essai.NumeroEtablissement;
  relation.NumeroLV1 = essai.NumeroLV1;
  const std::string hex = "09000000" + HexCardinal(essai.Etablissement.Ident) + HexCardinal(essai.LV1.Ident);
  EXPECT_EQ(essai.Contexte.Ecrire(u"RELATIONETABLISSEMENTLV1", &relation), hex);
  TypeRelationEtablissementLV1 lu{};
  essai.Contexte.Lire(u"RELATIONETABLISSEMENTLV1", hex, &lu);
  EXPECT_EQ(lu.Ident, 9u);
  EXPECT_EQ(lu.NumeroEtablissement, essai.NumeroEtablissement);
  EXPECT_EQ(lu.NumeroLV1, essai.NumeroLV1);
}

TEST(NetTableTrv_RelationEtablissementLV1, ReferencesManquantesSignalees) {
  TRelationEtablissementLV1Essai essai(PMK_TARVIK, {20, 0, 0, 0});
  auto* net = dynamic_cast<TNetRelationEtablissementLV1*>(essai.Net());
  ASSERT_NE(net, nullptr);
  TypeNetRelationEtablissementLV1 stocke{};
  stocke.Ident = 4;
  stocke.IdentEtablissement = 777;
  stocke.IdentLV1 = essai.LV1.Ident;
  TypeRelationEtablissementLV1 lu{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, lu, erreur, GenreDeNetCommande(TypeNetCommande::C));
  const std::string messages = MessagesErreur(erreur);
  EXPECT_EQ(lu.NumeroEtablissement, 0u);
  EXPECT_NE(messages.find("TXiEtablissement - IDENT = 777"), std::string::npos) << messages;
  EXPECT_EQ(lu.NumeroLV1, essai.NumeroLV1);
}

TEST(NetTableTrv_RelationEtablissementLV1, CommandeDeSuppression) {
  TRelationEtablissementLV1Essai essai(PMK_TARVIK, {20, 0, 0, 0});
  auto* net = dynamic_cast<TNetRelationEtablissementLV1*>(essai.Net());
  ASSERT_NE(net, nullptr);
  TypeNetRelationEtablissementLV1 stocke{};
  stocke.Ident = 4;
  stocke.IdentEtablissement = essai.Etablissement.Ident;
  stocke.IdentLV1 = essai.LV1.Ident;
  TypeRelationEtablissementLV1 lu{};
  lu.Ident = 1;
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, lu, erreur, GenreDeNetCommande(TypeNetCommande::S));
  EXPECT_EQ(erreur, nullptr);
  // Nothing converted, in either direction.
  EXPECT_EQ(lu.Ident, 1u);
  EXPECT_EQ(lu.NumeroEtablissement, 0u);
  TypeNetRelationEtablissementLV1 ecrit{};
  net->ConvertirVersNet(lu, ecrit, erreur, 1, GenreDeNetCommande(TypeNetCommande::S));
  EXPECT_EQ(ecrit.Ident, 0u);
  EXPECT_EQ(ecrit.IdentEtablissement, 0u);
}

TEST(NetTableTrv_RelationEtablissementLV1, EtablissementAccueilRemplace) {
  TRelationEtablissementLV1Essai essai(PMK_VIRAMEL, {11, 5});
  TNetXi* net = essai.Net();
  ASSERT_TRUE(ConvertisseursNetXiTrv::AjouterTranslateurCardinal(net, u"SuppressionEtablissementAccueilAvantTarvik"));
  ConvertisseursNetXiTrv::AjouterTranslation(net, u"SuppressionEtablissementAccueilAvantTarvik", 7,
                                             essai.Etablissement.Ident);
  auto hex = [&](uint32_t AHote) { return "03000000" + HexCardinal(AHote) + HexCardinal(essai.LV1.Ident); };
  TypeRelationEtablissementLV1 lu{};
  essai.Contexte.Lire(u"RELATIONETABLISSEMENTLV1", hex(7), &lu);
  EXPECT_EQ(lu.Ident, 3u);
  EXPECT_EQ(lu.NumeroEtablissement, essai.NumeroEtablissement);
  EXPECT_EQ(lu.NumeroLV1, essai.NumeroLV1);
  // A host establishment without translation: none, reported as required.
  auto* ancien = dynamic_cast<TNetRelationEtablissementAccueilLV1VLMAvant12_0_0*>(net);
  ASSERT_NE(ancien, nullptr);
  TypeNetRelationEtablissementAccueilLV1VLMAvant11_0_0 stocke{};
  stocke.Ident = 3;
  stocke.IdentLV1 = essai.LV1.Ident;
  stocke.IdentEtablissementAccueil = 8;
  IPtr<IResultat> erreur;
  ancien->ConvertirDepuisNet(stocke, lu, erreur, GenreDeNetCommande(TypeNetCommande::C));
  EXPECT_EQ(lu.NumeroEtablissement, 0u);
  EXPECT_NE(MessagesErreur(erreur).find("TXiEtablissement - IDENT = 0"), std::string::npos) << MessagesErreur(erreur);
}

}  // namespace NetTableTrv_RelationEtablissementLV1Test
