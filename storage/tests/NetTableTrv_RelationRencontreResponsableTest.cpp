#include <gtest/gtest.h>

#include <string>

#include "base/BaseXiTrv.h"
#include "storage/meetings/NetTableTrv_RelationRencontreResponsable.h"
#include "storage/common/TypeNetCommande.h"
#include "storage/tests/NetBaseMatieresEssai.h"
#include "tables/people/TableTrv_Responsable.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/meetings/TableTrv_Rencontre.h"

namespace NetTableTrv_RelationRencontreResponsableTest {

using Type_ProduitMorvaneKelsa::CreerVersion;

namespace {

void RelationRencontreResponsableEssaiDeclarer(TNetBase* ANetBase) {
  TInstanciateurRelationRencontreResponsable::Instancier(ANetBase);
}

// The base of the product and version given, one row in each table the
// links refer to.
struct TRelationRencontreResponsableEssai {
  TRelationRencontreResponsableEssai(TypeProduitMorvaneKelsa AProduit, std::initializer_list<uint8_t> AVersion)
      : Contexte(AProduit, CreerVersion(AVersion), RelationRencontreResponsableEssaiDeclarer) {
    TBaseXiTrv* base = Contexte.BaseXi.get();
    NumeroRencontre = CreerLigne(*base->XiRencontre(), Rencontre);
    NumeroResponsable = CreerLigne(*base->XiResponsable(), Responsable);
  }
  TNetXi* Net() const { return Contexte.NetXi(u"RELATIONRENCONTRERESPONSABLE"); }

  TContexteMatieresEssai Contexte;
  TypeRencontre Rencontre{};
  TypeResponsable Responsable{};
  uint32_t NumeroRencontre = 0, NumeroResponsable = 0;
};

}  // namespace

TEST(NetTableTrv_RelationRencontreResponsable, ClasseSelonProduitEtVersion) {
  struct Cas {
    TypeProduitMorvaneKelsa Produit;
    std::initializer_list<uint8_t> Version;
    const char* Classe;
  };
  const Cas cas[] = {{PMK_TARVIK, {20, 0, 0, 0}, "TNetRelationRencontreResponsable"},
                     {PMK_TARVIK, {19}, "nil"},
                     {PMK_QEL, {16}, "TNetRelationRencontreResponsable"},
                     {PMK_VIRAMEL, {12}, "nil"},
                     {PMK_VIRAMEL, {20, 0, 0, 0}, "TNetRelationRencontreResponsable"}};
  for (const Cas& c : cas) {
    TRelationRencontreResponsableEssai essai(c.Produit, c.Version);
    EXPECT_EQ(essai.Contexte.ClasseNetXi(u"RELATIONRENCONTRERESPONSABLE"), c.Classe) << c.Produit;
  }
}

TEST(NetTableTrv_RelationRencontreResponsable, EnregistrementOctetsEtRelecture) {
  TRelationRencontreResponsableEssai essai(PMK_TARVIK, {20, 0, 0, 0});
  TypeRelationRencontreResponsable relation{};
  relation.Ident = 9;
  relation.NumeroRencontre = essai.NumeroRencontre;
  relation.NumeroResponsable = essai.NumeroResponsable;
  const std::string hex = "09000000" + HexCardinal(essai.Rencontre.Ident) + HexCardinal(essai.Responsable.Ident);
  EXPECT_EQ(essai.Contexte.Ecrire(u"RELATIONRENCONTRERESPONSABLE", &relation), hex);
  TypeRelationRencontreResponsable lu{};
  essai.Contexte.Lire(u"RELATIONRENCONTRERESPONSABLE", hex, &lu);
  EXPECT_EQ(lu.Ident, 9u);
  EXPECT_EQ(lu.NumeroRencontre, essai.NumeroRencontre);
  EXPECT_EQ(lu.NumeroResponsable, essai.NumeroResponsable);
}

TEST(NetTableTrv_RelationRencontreResponsable, ReferencesManquantesSignalees) {
  TRelationRencontreResponsableEssai essai(PMK_TARVIK, {20, 0, 0, 0});
  auto* net = dynamic_cast<TNetRelationRencontreResponsable*>(essai.Net());
  ASSERT_NE(net, nullptr);
  TypeNetRelationRencontreResponsable stocke{};
  stocke.Ident = 4;
  stocke.IdentRencontre = 777;
  stocke.IdentResponsable = essai.Responsable.Ident;
  TypeRelationRencontreResponsable lu{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, lu, erreur, GenreDeNetCommande(TypeNetCommande::C));
  const std::string messages = MessagesErreur(erreur);
  EXPECT_EQ(lu.NumeroRencontre, 0u);
  EXPECT_NE(messages.find("TXiRencontre - IDENT = 777"), std::string::npos) << messages;
  EXPECT_EQ(lu.NumeroResponsable, essai.NumeroResponsable);
}

TEST(NetTableTrv_RelationRencontreResponsable, CommandeDeSuppression) {
  TRelationRencontreResponsableEssai essai(PMK_TARVIK, {20, 0, 0, 0});
  auto* net = dynamic_cast<TNetRelationRencontreResponsable*>(essai.Net());
  ASSERT_NE(net, nullptr);
  TypeNetRelationRencontreResponsable stocke{};
  stocke.Ident = 4;
  stocke.IdentRencontre = essai.Rencontre.Ident;
  stocke.IdentResponsable = essai.Responsable.Ident;
  TypeRelationRencontreResponsable lu{};
  lu.Ident = 1;
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, lu, erreur, GenreDeNetCommande(TypeNetCommande::S));
  EXPECT_EQ(erreur, nullptr);
  // Converted as any other command.
  EXPECT_EQ(lu.Ident, 4u);
  EXPECT_EQ(lu.NumeroRencontre, essai.NumeroRencontre);
  EXPECT_EQ(lu.NumeroResponsable, essai.NumeroResponsable);
}

}  // namespace NetTableTrv_RelationRencontreResponsableTest
