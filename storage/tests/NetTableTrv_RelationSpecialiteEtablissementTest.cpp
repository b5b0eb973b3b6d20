#include <gtest/gtest.h>

#include <string>

#include "base/BaseXiTrv.h"
#include "storage/common/ConvertisseursNetXiTrv.h"
#include "storage/forecast/NetTableTrv_RelationSpecialiteEtablissement.h"
#include "storage/common/TypeNetCommande.h"
#include "storage/tests/NetBaseMatieresEssai.h"
#include "tables/structure/TableTrv_Etablissement.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/forecast/TableTrv_Specialite.h"

namespace NetTableTrv_RelationSpecialiteEtablissementTest {

using Type_ProduitMorvaneKelsa::CreerVersion;

namespace {

void RelationSpecialiteEtablissementEssaiDeclarer(TNetBase* ANetBase) {
  TInstanciateurRelationSpecialiteEtablissement::Instancier(ANetBase);
}

// The base of the product and version given, one row in each table the
// links refer to.
struct TRelationSpecialiteEtablissementEssai {
  TRelationSpecialiteEtablissementEssai(TypeProduitMorvaneKelsa AProduit, std::initializer_list<uint8_t> AVersion)
      : Contexte(AProduit, CreerVersion(AVersion), RelationSpecialiteEtablissementEssaiDeclarer) {
    TBaseXiTrv* base = Contexte.BaseXi.get();
    NumeroSpecialite = CreerLigne(*base->XiSpecialite(), Specialite);
    NumeroEtablissement = CreerLigne(*base->XiEtablissement(), Etablissement);
  }
  TNetXi* Net() const { return Contexte.NetXi(u"RELATIONSPECIALITEETABLISSEMENT"); }

  TContexteMatieresEssai Contexte;
  TypeSpecialite Specialite{};
  TypeEtablissement Etablissement{};
  uint32_t NumeroSpecialite = 0, NumeroEtablissement = 0;
};

}  // namespace

TEST(NetTableTrv_RelationSpecialiteEtablissement, ClasseSelonProduitEtVersion) {
  struct Cas {
    TypeProduitMorvaneKelsa Produit;
    std::initializer_list<uint8_t> Version;
    const char* Classe;
  };
  const Cas cas[] = {{PMK_VIRAMEL, {10}, "TNetRelationSpecialiteEtablissementAccueilVLMAvant11_0_0"},
                     {PMK_VIRAMEL, {11, 5}, "TNetRelationSpecialiteEtablissementAccueilVLMAvant12_0_0"},
                     {PMK_VIRAMEL, {12}, "TNetRelationSpecialiteEtablissement"},
                     {PMK_TARVIK, {19}, "nil"},
                     {PMK_TARVIK, {20, 0, 0, 0}, "TNetRelationSpecialiteEtablissement"},
                     {PMK_QEL, {20, 0, 0, 0}, "TNetRelationSpecialiteEtablissement"}};
  for (const Cas& c : cas) {
    TRelationSpecialiteEtablissementEssai essai(c.Produit, c.Version);
    EXPECT_EQ(essai.Contexte.ClasseNetXi(u"RELATIONSPECIALITEETABLISSEMENT"), c.Classe) << c.Produit;
  }
}

TEST(NetTableTrv_RelationSpecialiteEtablissement, EnregistrementOctetsEtRelecture) {
  TRelationSpecialiteEtablissementEssai essai(PMK_TARVIK, {20, 0, 0, 0});
  TypeRelationSpecialiteEtablissement relation{};
  relation.Ident = 9;
  relation.NumeroSpecialite = essai.NumeroSpecialite;
  relation.NumeroEtablissement = essai.NumeroEtablissement;
  const std::string hex = "09000000" + HexCardinal(essai.Specialite.Ident) + HexCardinal(essai.Etablissement.Ident);
  EXPECT_EQ(essai.Contexte.Ecrire(u"RELATIONSPECIALITEETABLISSEMENT", &relation), hex);
  TypeRelationSpecialiteEtablissement lu{};
  essai.Contexte.Lire(u"RELATIONSPECIALITEETABLISSEMENT", hex, &lu);
  EXPECT_EQ(lu.Ident, 9u);
  EXPECT_EQ(lu.NumeroSpecialite, essai.NumeroSpecialite);
  EXPECT_EQ(lu.NumeroEtablissement, essai.NumeroEtablissement);
}

TEST(NetTableTrv_RelationSpecialiteEtablissement, ReferencesManquantesSignalees) {
  TRelationSpecialiteEtablissementEssai essai(PMK_TARVIK, {20, 0, 0, 0});
  auto* net = dynamic_cast<TNetRelationSpecialiteEtablissement*>(essai.Net());
  ASSERT_NE(net, nullptr);
  TypeNetRelationSpecialiteEtablissement stocke{};
  stocke.Ident = 4;
  stocke.IdentSpecialite = 777;
  stocke.IdentEtablissement = essai.Etablissement.Ident;
  TypeRelationSpecialiteEtablissement lu{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, lu, erreur, GenreDeNetCommande(TypeNetCommande::C));
  const std::string messages = MessagesErreur(erreur);
  EXPECT_EQ(lu.NumeroSpecialite, 0u);
  EXPECT_NE(messages.find("TXiSpecialite - IDENT = 777"), std::string::npos) << messages;
  EXPECT_EQ(lu.NumeroEtablissement, essai.NumeroEtablissement);
}

TEST(NetTableTrv_RelationSpecialiteEtablissement, CommandeDeSuppression) {
  TRelationSpecialiteEtablissementEssai essai(PMK_TARVIK, {20, 0, 0, 0});
  auto* net = dynamic_cast<TNetRelationSpecialiteEtablissement*>(essai.Net());
  ASSERT_NE(net, nullptr);
  TypeNetRelationSpecialiteEtablissement stocke{};
  stocke.Ident = 4;
  stocke.IdentSpecialite = essai.Specialite.Ident;
  stocke.IdentEtablissement = essai.Etablissement.Ident;
  TypeRelationSpecialiteEtablissement lu{};
  lu.Ident = 1;
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, lu, erreur, GenreDeNetCommande(TypeNetCommande::S));
  EXPECT_EQ(erreur, nullptr);
  // Converted as any other command.
  EXPECT_EQ(lu.Ident, 4u);
  EXPECT_EQ(lu.NumeroSpecialite, essai.NumeroSpecialite);
  EXPECT_EQ(lu.NumeroEtablissement, essai.NumeroEtablissement);
}

TEST(NetTableTrv_RelationSpecialiteEtablissement, EtablissementAccueilRemplace) {
  TRelationSpecialiteEtablissementEssai essai(PMK_VIRAMEL, {11, 5});
  TNetXi* net = essai.Net();
  ASSERT_TRUE(ConvertisseursNetXiTrv::AjouterTranslateurCardinal(net, u"SuppressionEtablissementAccueilAvantTarvik"));
  ConvertisseursNetXiTrv::AjouterTranslation(net, u"SuppressionEtablissementAccueilAvantTarvik", 7,
                                             essai.Etablissement.Ident);
  auto hex = [&](uint32_t AHote) { return "03000000" + HexCardinal(essai.Specialite.Ident) + HexCardinal(AHote); };
  TypeRelationSpecialiteEtablissement lu{};
  essai.Contexte.Lire(u"RELATIONSPECIALITEETABLISSEMENT", hex(7), &lu);
  EXPECT_EQ(lu.Ident, 3u);
  EXPECT_EQ(lu.NumeroEtablissement, essai.NumeroEtablissement);
  EXPECT_EQ(lu.NumeroSpecialite, essai.NumeroSpecialite);
  // A host establishment without translation: none, reported as required.
  auto* ancien = dynamic_cast<TNetRelationSpecialiteEtablissementAccueilVLMAvant12_0_0*>(net);
  ASSERT_NE(ancien, nullptr);
  TypeNetRelationSpecialiteEtablissementAccueilVLMAvant11_0_0 stocke{};
  stocke.Ident = 3;
  stocke.IdentSpecialite = essai.Specialite.Ident;
  stocke.IdentEtablissementAccueil = 8;
  IPtr<IResultat> erreur;
  ancien->ConvertirDepuisNet(stocke, lu, erreur, GenreDeNetCommande(TypeNetCommande::C));
  EXPECT_EQ(lu.NumeroEtablissement, 0u);
  EXPECT_NE(MessagesErreur(erreur).find("TXiEtablissement - IDENT = 0"), std::string::npos) << MessagesErreur(erreur);
}

}  // namespace NetTableTrv_RelationSpecialiteEtablissementTest
