#include <gtest/gtest.h>

#include <string>

#include "base/BaseXiTrv.h"
#include "storage/forecast/NetTableTrv_RelationOrientationNiveau.h"
#include "storage/common/TypeNetCommande.h"
#include "storage/tests/NetBaseMatieresEssai.h"
#include "tables/structure/TableTrv_Niveau.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/school-life/TableTrv_Nature.h"
#include "tables/forecast/TableTrv_Orientation.h"

namespace NetTableTrv_RelationOrientationNiveauTest {

using Type_ProduitMorvaneKelsa::CreerVersion;

namespace {

void RelationOrientationNiveauEssaiDeclarer(TNetBase* ANetBase) {
  TInstanciateurRelationOrientationNiveau::Instancier(ANetBase);
}

// The base of the product and version given, one row in each table the
// links refer to.
struct TRelationOrientationNiveauEssai {
  TRelationOrientationNiveauEssai(TypeProduitMorvaneKelsa AProduit, std::initializer_list<uint8_t> AVersion)
      : Contexte(AProduit, CreerVersion(AVersion), RelationOrientationNiveauEssaiDeclarer) {
    TBaseXiTrv* base = Contexte.BaseXi.get();
    NumeroNiveau = CreerLigne(*base->XiNiveau(), Niveau);
    NumeroOrientation = CreerLigne(*base->XiOrientation(), Orientation);
    NumeroNature = CreerLigne(*base->XiNature(), Nature);
  }
  TNetXi* Net() const { return Contexte.NetXi(u"RELATIONORIENTATIONNIVEAU"); }

  TContexteMatieresEssai Contexte;
  TypeNiveau Niveau{};
  TypeOrientation Orientation{};
  TypeNature Nature{};
  uint32_t NumeroNiveau = 0, NumeroOrientation = 0, NumeroNature = 0;
};

}  // namespace

TEST(NetTableTrv_RelationOrientationNiveau, ClasseSelonProduitEtVersion) {
  struct Cas {
    TypeProduitMorvaneKelsa Produit;
    std::initializer_list<uint8_t> Version;
    const char* Classe;
  };
  const Cas cas[] = {{PMK_VIRAMEL, {10}, "TNetRelationOrientationNiveauVLMAvant11_0_0"},
                     {PMK_VIRAMEL, {11, 5}, "TNetRelationOrientationNiveau"},
                     {PMK_VIRAMEL, {12}, "TNetRelationOrientationNiveau"},
                     {PMK_TARVIK, {19}, "nil"},
                     {PMK_TARVIK, {20, 0, 0, 0}, "TNetRelationOrientationNiveau"},
                     {PMK_QEL, {20, 0, 0, 0}, "TNetRelationOrientationNiveau"}};
  for (const Cas& c : cas) {
    TRelationOrientationNiveauEssai essai(c.Produit, c.Version);
    EXPECT_EQ(essai.Contexte.ClasseNetXi(u"RELATIONORIENTATIONNIVEAU"), c.Classe) << c.Produit;
  }
}

TEST(NetTableTrv_RelationOrientationNiveau, EnregistrementOctetsEtRelecture) {
  TRelationOrientationNiveauEssai essai(PMK_TARVIK, {20, 0, 0, 0});
  TypeRelationOrientationNiveau relation{};
  relation.Ident = 9;
  relation.NumeroNiveau = essai.NumeroNiveau;
  relation.NumeroOrientation = essai.NumeroOrientation;
  relation.NumeroNature = essai.NumeroNature;
  const std::string hex = "09000000" + HexCardinal(essai.Niveau.Ident) + HexCardinal(essai.Orientation.Ident) +
                          HexCardinal(essai.Nature.Ident);
  EXPECT_EQ(essai.Contexte.Ecrire(u"RELATIONORIENTATIONNIVEAU", &relation), hex);
  TypeRelationOrientationNiveau lu{};
  essai.Contexte.Lire(u"RELATIONORIENTATIONNIVEAU", hex, &lu);
  EXPECT_EQ(lu.Ident, 9u);
  EXPECT_EQ(lu.NumeroNiveau, essai.NumeroNiveau);
  EXPECT_EQ(lu.NumeroOrientation, essai.NumeroOrientation);
  EXPECT_EQ(lu.NumeroNature, essai.NumeroNature);
}

TEST(NetTableTrv_RelationOrientationNiveau, ReferencesManquantesSignalees) {
  TRelationOrientationNiveauEssai essai(PMK_TARVIK, {20, 0, 0, 0});
  auto* net = dynamic_cast<TNetRelationOrientationNiveau*>(essai.Net());
  ASSERT_NE(net, nullptr);
  TypeNetRelationOrientationNiveau stocke{};
  stocke.Ident = 4;
  // A missing required row; the optional references stay at ident 0, which
  // reads as none, silently.
  stocke.IdentNiveau = 777;
  stocke.IdentOrientation = essai.Orientation.Ident;
  TypeRelationOrientationNiveau lu{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, lu, erreur, GenreDeNetCommande(TypeNetCommande::C));
  const std::string messages = MessagesErreur(erreur);
  EXPECT_EQ(lu.NumeroNiveau, 0u);
  EXPECT_NE(messages.find("TXiNiveau - IDENT = 777"), std::string::npos) << messages;
  EXPECT_EQ(lu.NumeroOrientation, essai.NumeroOrientation);
  EXPECT_EQ(lu.NumeroNature, 0u);
  EXPECT_EQ(messages.find("IDENT = 0"), std::string::npos) << messages;
}

TEST(NetTableTrv_RelationOrientationNiveau, CommandeDeSuppression) {
  TRelationOrientationNiveauEssai essai(PMK_TARVIK, {20, 0, 0, 0});
  auto* net = dynamic_cast<TNetRelationOrientationNiveau*>(essai.Net());
  ASSERT_NE(net, nullptr);
  TypeNetRelationOrientationNiveau stocke{};
  stocke.Ident = 4;
  stocke.IdentNiveau = essai.Niveau.Ident;
  stocke.IdentOrientation = essai.Orientation.Ident;
  stocke.IdentNature = essai.Nature.Ident;
  TypeRelationOrientationNiveau lu{};
  lu.Ident = 1;
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, lu, erreur, GenreDeNetCommande(TypeNetCommande::S));
  EXPECT_EQ(erreur, nullptr);
  // Nothing converted, in either direction.
  EXPECT_EQ(lu.Ident, 1u);
  EXPECT_EQ(lu.NumeroNiveau, 0u);
  TypeNetRelationOrientationNiveau ecrit{};
  net->ConvertirVersNet(lu, ecrit, erreur, 1, GenreDeNetCommande(TypeNetCommande::S));
  EXPECT_EQ(ecrit.Ident, 0u);
  EXPECT_EQ(ecrit.IdentNiveau, 0u);
}

}  // namespace NetTableTrv_RelationOrientationNiveauTest
