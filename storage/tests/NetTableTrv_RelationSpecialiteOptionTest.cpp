#include <gtest/gtest.h>

#include <string>

#include "base/BaseXiTrv.h"
#include "storage/forecast/NetTableTrv_RelationSpecialiteOption.h"
#include "storage/common/TypeNetCommande.h"
#include "storage/tests/NetBaseMatieresEssai.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/forecast/TableTrv_Option.h"
#include "tables/forecast/TableTrv_Specialite.h"

namespace NetTableTrv_RelationSpecialiteOptionTest {

using Type_ProduitMorvaneKelsa::CreerVersion;

namespace {

void RelationSpecialiteOptionEssaiDeclarer(TNetBase* ANetBase) {
  TInstanciateurRelationSpecialiteOption::Instancier(ANetBase);
}

// The base of the product and version given, one row in each table the
// links refer to.
struct TRelationSpecialiteOptionEssai {
  TRelationSpecialiteOptionEssai(TypeProduitMorvaneKelsa AProduit, std::initializer_list<uint8_t> AVersion)
      : Contexte(AProduit, CreerVersion(AVersion), RelationSpecialiteOptionEssaiDeclarer) {
    TBaseXiTrv* base = Contexte.BaseXi.get();
    NumeroSpecialite = CreerLigne(*base->XiSpecialite(), Specialite);
    NumeroOption = CreerLigne(*base->XiOption(), Option);
  }
  TNetXi* Net() const { return Contexte.NetXi(u"RELATIONSPECIALITEOPTION"); }

  TContexteMatieresEssai Contexte;
  TypeSpecialite Specialite{};
  TypeOption Option{};
  uint32_t NumeroSpecialite = 0, NumeroOption = 0;
};

}  // namespace

TEST(NetTableTrv_RelationSpecialiteOption, ClasseSelonProduitEtVersion) {
  struct Cas {
    TypeProduitMorvaneKelsa Produit;
    std::initializer_list<uint8_t> Version;
    const char* Classe;
  };
  const Cas cas[] = {{PMK_VIRAMEL, {10}, "TNetRelationSpecialiteOptionVLMAvant11_0_0"},
                     {PMK_VIRAMEL, {11, 5}, "TNetRelationSpecialiteOption"},
                     {PMK_VIRAMEL, {12}, "TNetRelationSpecialiteOption"},
                     {PMK_TARVIK, {19}, "nil"},
                     {PMK_TARVIK, {20, 0, 0, 0}, "TNetRelationSpecialiteOption"},
                     {PMK_QEL, {20, 0, 0, 0}, "TNetRelationSpecialiteOption"}};
  for (const Cas& c : cas) {
    TRelationSpecialiteOptionEssai essai(c.Produit, c.Version);
    EXPECT_EQ(essai.Contexte.ClasseNetXi(u"RELATIONSPECIALITEOPTION"), c.Classe) << c.Produit;
  }
}

TEST(NetTableTrv_RelationSpecialiteOption, EnregistrementOctetsEtRelecture) {
  TRelationSpecialiteOptionEssai essai(PMK_TARVIK, {20, 0, 0, 0});
  TypeRelationSpecialiteOption relation{};
  relation.Ident = 9;
  relation.NumeroSpecialite = essai.NumeroSpecialite;
  relation.NumeroOption = essai.NumeroOption;
  const std::string hex = "09000000" + HexCardinal(essai.Specialite.Ident) + HexCardinal(essai.Option.Ident);
  EXPECT_EQ(essai.Contexte.Ecrire(u"RELATIONSPECIALITEOPTION", &relation), hex);
  TypeRelationSpecialiteOption lu{};
  essai.Contexte.Lire(u"RELATIONSPECIALITEOPTION", hex, &lu);
  EXPECT_EQ(lu.Ident, 9u);
  EXPECT_EQ(lu.NumeroSpecialite, essai.NumeroSpecialite);
  EXPECT_EQ(lu.NumeroOption, essai.NumeroOption);
}

TEST(NetTableTrv_RelationSpecialiteOption, ReferencesManquantesSignalees) {
  TRelationSpecialiteOptionEssai essai(PMK_TARVIK, {20, 0, 0, 0});
  auto* net = dynamic_cast<TNetRelationSpecialiteOption*>(essai.Net());
  ASSERT_NE(net, nullptr);
  TypeNetRelationSpecialiteOption stocke{};
  stocke.Ident = 4;
  stocke.IdentSpecialite = 777;
  stocke.IdentOption = essai.Option.Ident;
  TypeRelationSpecialiteOption lu{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, lu, erreur, GenreDeNetCommande(TypeNetCommande::C));
  const std::string messages = MessagesErreur(erreur);
  EXPECT_EQ(lu.NumeroSpecialite, 0u);
  EXPECT_NE(messages.find("TXiSpecialite - IDENT = 777"), std::string::npos) << messages;
  EXPECT_EQ(lu.NumeroOption, essai.NumeroOption);
}

TEST(NetTableTrv_RelationSpecialiteOption, CommandeDeSuppression) {
  TRelationSpecialiteOptionEssai essai(PMK_TARVIK, {20, 0, 0, 0});
  auto* net = dynamic_cast<TNetRelationSpecialiteOption*>(essai.Net());
  ASSERT_NE(net, nullptr);
  TypeNetRelationSpecialiteOption stocke{};
  stocke.Ident = 4;
  stocke.IdentSpecialite = essai.Specialite.Ident;
  stocke.IdentOption = essai.Option.Ident;
  TypeRelationSpecialiteOption lu{};
  lu.Ident = 1;
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, lu, erreur, GenreDeNetCommande(TypeNetCommande::S));
  EXPECT_EQ(erreur, nullptr);
  // Nothing converted, in either direction.
  EXPECT_EQ(lu.Ident, 1u);
  EXPECT_EQ(lu.NumeroSpecialite, 0u);
  TypeNetRelationSpecialiteOption ecrit{};
  net->ConvertirVersNet(lu, ecrit, erreur, 1, GenreDeNetCommande(TypeNetCommande::S));
  EXPECT_EQ(ecrit.Ident, 0u);
  EXPECT_EQ(ecrit.IdentSpecialite, 0u);
}

}  // namespace NetTableTrv_RelationSpecialiteOptionTest
