#include <gtest/gtest.h>

#include <string>

#include "base/BaseXiTrv.h"
#include "storage/common/ConvertisseursNetXiTrv.h"
#include "storage/forecast/NetTableTrv_RelationOrientationEtablissement.h"
#include "storage/common/TypeNetCommande.h"
#include "storage/tests/NetBaseMatieresEssai.h"
#include "tables/structure/TableTrv_Etablissement.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/forecast/TableTrv_Orientation.h"

namespace NetTableTrv_RelationOrientationEtablissementTest {

using Type_ProduitMorvaneKelsa::CreerVersion;

namespace {

void RelationOrientationEtablissementEssaiDeclarer(TNetBase* ANetBase) {
  TInstanciateurRelationOrientationEtablissement::Instancier(ANetBase);
}

// The base of the product and version given, one row in each table the
// links refer to.
struct TRelationOrientationEtablissementEssai {
  TRelationOrientationEtablissementEssai(TypeProduitMorvaneKelsa AProduit, std::initializer_list<uint8_t> AVersion)
      : Contexte(AProduit, CreerVersion(AVersion), RelationOrientationEtablissementEssaiDeclarer) {
    TBaseXiTrv* base = Contexte.BaseXi.get();
    NumeroOrientation = CreerLigne(*base->XiOrientation(), Orientation);
    NumeroEtablissement = CreerLigne(*base->XiEtablissement(), Etablissement);
  }
  TNetXi* Net() const { return Contexte.NetXi(u"RELATIONORIENTATIONETABLISSEMENT"); }

  TContexteMatieresEssai Contexte;
  TypeOrientation Orientation{};
  TypeEtablissement Etablissement{};
  uint32_t NumeroOrientation = 0, NumeroEtablissement = 0;
};

}  // namespace

TEST(NetTableTrv_RelationOrientationEtablissement, ClasseSelonProduitEtVersion) {
  struct Cas {
    TypeProduitMorvaneKelsa Produit;
    std::initializer_list<uint8_t> Version;
    const char* Classe;
  };
  const Cas cas[] = {{PMK_VIRAMEL, {10}, "TNetRelationOrientationEtablissementAccueilVLMAvant11_0_0"},
                     {PMK_VIRAMEL, {11, 5}, "TNetRelationOrientationEtablissementAccueilVLMAvant12_0_0"},
                     {PMK_VIRAMEL, {12}, "TNetRelationOrientationEtablissement"},
                     {PMK_TARVIK, {19}, "nil"},
                     {PMK_TARVIK, {20, 0, 0, 0}, "TNetRelationOrientationEtablissement"},
                     {PMK_QEL, {20, 0, 0, 0}, "TNetRelationOrientationEtablissement"}};
  for (const Cas& c : cas) {
    TRelationOrientationEtablissementEssai essai(c.Produit, c.Version);
    EXPECT_EQ(essai.Contexte.ClasseNetXi(u"RELATIONORIENTATIONETABLISSEMENT"), c.Classe) << c.Produit;
  }
}

TEST(NetTableTrv_RelationOrientationEtablissement, EnregistrementOctetsEtRelecture) {
  TRelationOrientationEtablissementEssai essai(PMK_TARVIK, {20, 0, 0, 0});
  TypeRelationOrientationEtablissement relation{};
  relation.Ident = 9;
  relation.NumeroOrientation = essai.NumeroOrientation;
  relation.NumeroEtablissement = essai.NumeroEtablissement;
  const std::string hex = "09000000" + HexCardinal(essai.Orientation.Ident) + HexCardinal(essai.Etablissement.Ident);
  EXPECT_EQ(essai.Contexte.Ecrire(u"RELATIONORIENTATIONETABLISSEMENT", &relation), hex);
  TypeRelationOrientationEtablissement lu{};
  essai.Contexte.Lire(u"RELATIONORIENTATIONETABLISSEMENT", hex, &lu);
  EXPECT_EQ(lu.Ident, 9u);
  EXPECT_EQ(lu.NumeroOrientation, essai.NumeroOrientation);
  EXPECT_EQ(lu.NumeroEtablissement, essai.NumeroEtablissement);
}

TEST(NetTableTrv_RelationOrientationEtablissement, ReferencesManquantesSignalees) {
  TRelationOrientationEtablissementEssai essai(PMK_TARVIK, {20, 0, 0, 0});
  auto* net = dynamic_cast<TNetRelationOrientationEtablissement*>(essai.Net());
  ASSERT_NE(net, nullptr);
  TypeNetRelationOrientationEtablissement stocke{};
  stocke.Ident = 4;
  stocke.IdentOrientation = 777;
  stocke.IdentEtablissement = essai.Etablissement.Ident;
  TypeRelationOrientationEtablissement lu{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, lu, erreur, GenreDeNetCommande(TypeNetCommande::C));
  const std::string messages = MessagesErreur(erreur);
  EXPECT_EQ(lu.NumeroOrientation, 0u);
  EXPECT_NE(messages.find("TXiOrientation - IDENT = 777"), std::string::npos) << messages;
  EXPECT_EQ(lu.NumeroEtablissement, essai.NumeroEtablissement);
}

TEST(NetTableTrv_RelationOrientationEtablissement, CommandeDeSuppression) {
  TRelationOrientationEtablissementEssai essai(PMK_TARVIK, {20, 0, 0, 0});
  auto* net = dynamic_cast<TNetRelationOrientationEtablissement*>(essai.Net());
  ASSERT_NE(net, nullptr);
  TypeNetRelationOrientationEtablissement stocke{};
  stocke.Ident = 4;
  stocke.IdentOrientation = essai.Orientation.Ident;
  stocke.IdentEtablissement = essai.Etablissement.Ident;
  TypeRelationOrientationEtablissement lu{};
  lu.Ident = 1;
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, lu, erreur, GenreDeNetCommande(TypeNetCommande::S));
  EXPECT_EQ(erreur, nullptr);
  // Nothing converted, in either direction.
  EXPECT_EQ(lu.Ident, 1u);
  EXPECT_EQ(lu.NumeroOrientation, 0u);
  TypeNetRelationOrientationEtablissement ecrit{};
  net->ConvertirVersNet(lu, ecrit, erreur, 1, GenreDeNetCommande(TypeNetCommande::S));
  EXPECT_EQ(ecrit.Ident, 0u);
  EXPECT_EQ(ecrit.IdentOrientation, 0u);
}

TEST(NetTableTrv_RelationOrientationEtablissement, EtablissementAccueilRemplace) {
  TRelationOrientationEtablissementEssai essai(PMK_VIRAMEL, {11, 5});
  TNetXi* net = essai.Net();
  ASSERT_TRUE(ConvertisseursNetXiTrv::AjouterTranslateurCardinal(net, u"SuppressionEtablissementAccueilAvantTarvik"));
  ConvertisseursNetXiTrv::AjouterTranslation(net, u"SuppressionEtablissementAccueilAvantTarvik", 7,
                                             essai.Etablissement.Ident);
  auto hex = [&](uint32_t AHote) { return "03000000" + HexCardinal(essai.Orientation.Ident) + HexCardinal(AHote); };
  TypeRelationOrientationEtablissement lu{};
  essai.Contexte.Lire(u"RELATIONORIENTATIONETABLISSEMENT", hex(7), &lu);
  EXPECT_EQ(lu.Ident, 3u);
  EXPECT_EQ(lu.NumeroEtablissement, essai.NumeroEtablissement);
  EXPECT_EQ(lu.NumeroOrientation, essai.NumeroOrientation);
  // A host establishment without translation: none, reported as required.
  auto* ancien = dynamic_cast<TNetRelationOrientationEtablissementAccueilVLMAvant12_0_0*>(net);
  ASSERT_NE(ancien, nullptr);
  TypeNetRelationOrientationEtablissementAccueilVLMAvant11_0_0 stocke{};
  stocke.Ident = 3;
  stocke.IdentOrientation = essai.Orientation.Ident;
  stocke.IdentEtablissementAccueil = 8;
  IPtr<IResultat> erreur;
  ancien->ConvertirDepuisNet(stocke, lu, erreur, GenreDeNetCommande(TypeNetCommande::C));
  EXPECT_EQ(lu.NumeroEtablissement, 0u);
  EXPECT_NE(MessagesErreur(erreur).find("TXiEtablissement - IDENT = 0"), std::string::npos) << MessagesErreur(erreur);
}

}  // namespace NetTableTrv_RelationOrientationEtablissementTest
