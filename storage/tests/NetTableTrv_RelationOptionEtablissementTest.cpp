#include <gtest/gtest.h>

#include <string>

#include "base/BaseXiTrv.h"
#include "storage/common/ConvertisseursNetXiTrv.h"
#include "storage/forecast/NetTableTrv_RelationOptionEtablissement.h"
#include "storage/common/TypeNetCommande.h"
#include "storage/tests/NetBaseMatieresEssai.h"
#include "tables/structure/TableTrv_Etablissement.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/forecast/TableTrv_RelationSpecialiteOption.h"

namespace NetTableTrv_RelationOptionEtablissementTest {

using Type_ProduitMorvaneKelsa::CreerVersion;

namespace {

void RelationOptionEtablissementEssaiDeclarer(TNetBase* ANetBase) {
  TInstanciateurRelationOptionEtablissement::Instancier(ANetBase);
}

// The base of the product and version given, one row in each table the
// links refer to.
struct TRelationOptionEtablissementEssai {
  TRelationOptionEtablissementEssai(TypeProduitMorvaneKelsa AProduit, std::initializer_list<uint8_t> AVersion)
      : Contexte(AProduit, CreerVersion(AVersion), RelationOptionEtablissementEssaiDeclarer) {
    TBaseXiTrv* base = Contexte.BaseXi.get();
    NumeroRelationSpecialiteOption = CreerLigne(*base->XiRelationSpecialiteOption(), RelationSpecialiteOption);
    NumeroEtablissement = CreerLigne(*base->XiEtablissement(), Etablissement);
  }
  TNetXi* Net() const { return Contexte.NetXi(u"RELATIONOPTIONETABLISSEMENT"); }

  TContexteMatieresEssai Contexte;
  TypeRelationSpecialiteOption RelationSpecialiteOption{};
  TypeEtablissement Etablissement{};
  uint32_t NumeroRelationSpecialiteOption = 0, NumeroEtablissement = 0;
};

}  // namespace

TEST(NetTableTrv_RelationOptionEtablissement, ClasseSelonProduitEtVersion) {
  struct Cas {
    TypeProduitMorvaneKelsa Produit;
    std::initializer_list<uint8_t> Version;
    const char* Classe;
  };
  const Cas cas[] = {{PMK_VIRAMEL, {10}, "TNetRelationOptionEtablissementAccueilVLMAvant11_0_0"},
                     {PMK_VIRAMEL, {11, 5}, "TNetRelationOptionEtablissementAccueilVLMAvant12_0_0"},
                     {PMK_VIRAMEL, {12}, "TNetRelationOptionEtablissement"},
                     {PMK_TARVIK, {19}, "nil"},
                     {PMK_TARVIK, {20, 0, 0, 0}, "TNetRelationOptionEtablissement"},
                     {PMK_QEL, {20, 0, 0, 0}, "TNetRelationOptionEtablissement"}};
  for (const Cas& c : cas) {
    TRelationOptionEtablissementEssai essai(c.Produit, c.Version);
    EXPECT_EQ(essai.Contexte.ClasseNetXi(u"RELATIONOPTIONETABLISSEMENT"), c.Classe) << c.Produit;
  }
}

TEST(NetTableTrv_RelationOptionEtablissement, EnregistrementOctetsEtRelecture) {
  TRelationOptionEtablissementEssai essai(PMK_TARVIK, {20, 0, 0, 0});
  TypeRelationOptionEtablissement relation{};
  relation.Ident = 9;
  relation.NumeroRelationSpecialiteOption = essai.NumeroRelationSpecialiteOption;
  relation.NumeroEtablissement = essai.NumeroEtablissement;
  const std::string hex =
      "09000000" + HexCardinal(essai.RelationSpecialiteOption.Ident) + HexCardinal(essai.Etablissement.Ident);
  EXPECT_EQ(essai.Contexte.Ecrire(u"RELATIONOPTIONETABLISSEMENT", &relation), hex);
  TypeRelationOptionEtablissement lu{};
  essai.Contexte.Lire(u"RELATIONOPTIONETABLISSEMENT", hex, &lu);
  EXPECT_EQ(lu.Ident, 9u);
  EXPECT_EQ(lu.NumeroRelationSpecialiteOption, essai.NumeroRelationSpecialiteOption);
  EXPECT_EQ(lu.NumeroEtablissement, essai.NumeroEtablissement);
}

TEST(NetTableTrv_RelationOptionEtablissement, ReferencesManquantesSignalees) {
  TRelationOptionEtablissementEssai essai(PMK_TARVIK, {20, 0, 0, 0});
  auto* net = dynamic_cast<TNetRelationOptionEtablissement*>(essai.Net());
  ASSERT_NE(net, nullptr);
  TypeNetRelationOptionEtablissement stocke{};
  stocke.Ident = 4;
  stocke.IdentRelationSpecialiteOption = 777;
  stocke.IdentEtablissement = essai.Etablissement.Ident;
  TypeRelationOptionEtablissement lu{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, lu, erreur, GenreDeNetCommande(TypeNetCommande::C));
  const std::string messages = MessagesErreur(erreur);
  EXPECT_EQ(lu.NumeroRelationSpecialiteOption, 0u);
  EXPECT_NE(messages.find("TXiRelationSpecialiteOption - IDENT = 777"), std::string::npos) << messages;
  EXPECT_EQ(lu.NumeroEtablissement, essai.NumeroEtablissement);
}

TEST(NetTableTrv_RelationOptionEtablissement, CommandeDeSuppression) {
  TRelationOptionEtablissementEssai essai(PMK_TARVIK, {20, 0, 0, 0});
  auto* net = dynamic_cast<TNetRelationOptionEtablissement*>(essai.Net());
  ASSERT_NE(net, nullptr);
  TypeNetRelationOptionEtablissement stocke{};
  stocke.Ident = 4;
  stocke.IdentRelationSpecialiteOption = essai.RelationSpecialiteOption.Ident;
  stocke.IdentEtablissement = essai.Etablissement.Ident;
  TypeRelationOptionEtablissement lu{};
  lu.Ident = 1;
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, lu, erreur, GenreDeNetCommande(TypeNetCommande::S));
  EXPECT_EQ(erreur, nullptr);
  // Nothing converted, in either direction.
  EXPECT_EQ(lu.Ident, 1u);
  EXPECT_EQ(lu.NumeroRelationSpecialiteOption, 0u);
  TypeNetRelationOptionEtablissement ecrit{};
  net->ConvertirVersNet(lu, ecrit, erreur, 1, GenreDeNetCommande(TypeNetCommande::S));
  EXPECT_EQ(ecrit.Ident, 0u);
  EXPECT_EQ(ecrit.IdentRelationSpecialiteOption, 0u);
}

TEST(NetTableTrv_RelationOptionEtablissement, EtablissementAccueilRemplace) {
  TRelationOptionEtablissementEssai essai(PMK_VIRAMEL, {11, 5});
  TNetXi* net = essai.Net();
  ASSERT_TRUE(ConvertisseursNetXiTrv::AjouterTranslateurCardinal(net, u"SuppressionEtablissementAccueilAvantTarvik"));
  ConvertisseursNetXiTrv::AjouterTranslation(net, u"SuppressionEtablissementAccueilAvantTarvik", 7,
                                             essai.Etablissement.Ident);
  auto hex = [&](uint32_t AHote) {
    return "03000000" + HexCardinal(essai.RelationSpecialiteOption.Ident) + HexCardinal(AHote);
  };
  TypeRelationOptionEtablissement lu{};
  essai.Contexte.Lire(u"RELATIONOPTIONETABLISSEMENT", hex(7), &lu);
  EXPECT_EQ(lu.Ident, 3u);
  EXPECT_EQ(lu.NumeroEtablissement, essai.NumeroEtablissement);
  EXPECT_EQ(lu.NumeroRelationSpecialiteOption, essai.NumeroRelationSpecialiteOption);
  // A host establishment without translation: none, reported as required.
  auto* ancien = dynamic_cast<TNetRelationOptionEtablissementAccueilVLMAvant12_0_0*>(net);
  ASSERT_NE(ancien, nullptr);
  TypeNetRelationOptionEtablissementAccueilVLMAvant11_0_0 stocke{};
  stocke.Ident = 3;
  stocke.IdentRelationSpecialiteOption = essai.RelationSpecialiteOption.Ident;
  stocke.IdentEtablissementAccueil = 8;
  IPtr<IResultat> erreur;
  ancien->ConvertirDepuisNet(stocke, lu, erreur, GenreDeNetCommande(TypeNetCommande::C));
  EXPECT_EQ(lu.NumeroEtablissement, 0u);
  EXPECT_NE(MessagesErreur(erreur).find("TXiEtablissement - IDENT = 0"), std::string::npos) << MessagesErreur(erreur);
}

}  // namespace NetTableTrv_RelationOptionEtablissementTest
