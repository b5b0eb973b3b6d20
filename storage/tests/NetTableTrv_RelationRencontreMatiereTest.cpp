#include <gtest/gtest.h>

#include <string>

#include "base/BaseXiTrv.h"
#include "storage/meetings/NetTableTrv_RelationRencontreMatiere.h"
#include "storage/common/TypeNetCommande.h"
#include "storage/tests/NetBaseMatieresEssai.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/meetings/TableTrv_Rencontre.h"

namespace NetTableTrv_RelationRencontreMatiereTest {

using Type_ProduitMorvaneKelsa::CreerVersion;

namespace {

void RelationRencontreMatiereEssaiDeclarer(TNetBase* ANetBase) {
  TInstanciateurRelationRencontreMatiere::Instancier(ANetBase);
}

// The base of the product and version given, one row in each table the
// links refer to.
struct TRelationRencontreMatiereEssai {
  TRelationRencontreMatiereEssai(TypeProduitMorvaneKelsa AProduit, std::initializer_list<uint8_t> AVersion)
      : Contexte(AProduit, CreerVersion(AVersion), RelationRencontreMatiereEssaiDeclarer) {
    TBaseXiTrv* base = Contexte.BaseXi.get();
    NumeroRencontre = CreerLigne(*base->XiRencontre(), Rencontre);
    NumeroMatiere = CreerLigne(*base->XiMatiere(), Matiere);
    // Subjects are unique by label and code.
    MatiereUtilisateur.Libelle = u"Choisie";
    NumeroMatiereUtilisateur = CreerLigne(*base->XiMatiere(), MatiereUtilisateur);
  }
  TNetXi* Net() const { return Contexte.NetXi(u"RELATIONRENCONTREMATIERE"); }

  TContexteMatieresEssai Contexte;
  TypeRencontre Rencontre{};
  TypeMatiere Matiere{};
  TypeMatiere MatiereUtilisateur{};
  uint32_t NumeroRencontre = 0, NumeroMatiere = 0, NumeroMatiereUtilisateur = 0;
};

}  // namespace

TEST(NetTableTrv_RelationRencontreMatiere, ClasseSelonProduitEtVersion) {
  struct Cas {
    TypeProduitMorvaneKelsa Produit;
    std::initializer_list<uint8_t> Version;
    const char* Classe;
  };
  const Cas cas[] = {{PMK_TARVIK, {20, 0, 0, 0}, "TNetRelationRencontreMatiere"},
                     {PMK_TARVIK, {19}, "nil"},
                     {PMK_QEL, {16}, "nil"},
                     {PMK_VIRAMEL, {12}, "nil"},
                     {PMK_VIRAMEL, {20, 0, 0, 0}, "TNetRelationRencontreMatiere"}};
  for (const Cas& c : cas) {
    TRelationRencontreMatiereEssai essai(c.Produit, c.Version);
    EXPECT_EQ(essai.Contexte.ClasseNetXi(u"RELATIONRENCONTREMATIERE"), c.Classe) << c.Produit;
  }
}

TEST(NetTableTrv_RelationRencontreMatiere, EnregistrementOctetsEtRelecture) {
  TRelationRencontreMatiereEssai essai(PMK_TARVIK, {20, 0, 0, 0});
  TypeRelationRencontreMatiere relation{};
  relation.Ident = 9;
  relation.NumeroRencontre = essai.NumeroRencontre;
  relation.NumeroMatiere = essai.NumeroMatiere;
  relation.NumeroMatiereUtilisateur = essai.NumeroMatiereUtilisateur;
  const std::string hex = "09000000" + HexCardinal(essai.Rencontre.Ident) + HexCardinal(essai.Matiere.Ident) +
                          HexCardinal(essai.MatiereUtilisateur.Ident);
  EXPECT_EQ(essai.Contexte.Ecrire(u"RELATIONRENCONTREMATIERE", &relation), hex);
  TypeRelationRencontreMatiere lu{};
  essai.Contexte.Lire(u"RELATIONRENCONTREMATIERE", hex, &lu);
  EXPECT_EQ(lu.Ident, 9u);
  EXPECT_EQ(lu.NumeroRencontre, essai.NumeroRencontre);
  EXPECT_EQ(lu.NumeroMatiere, essai.NumeroMatiere);
  EXPECT_EQ(lu.NumeroMatiereUtilisateur, essai.NumeroMatiereUtilisateur);
}

TEST(NetTableTrv_RelationRencontreMatiere, ReferencesManquantesSignalees) {
  TRelationRencontreMatiereEssai essai(PMK_TARVIK, {20, 0, 0, 0});
  auto* net = dynamic_cast<TNetRelationRencontreMatiere*>(essai.Net());
  ASSERT_NE(net, nullptr);
  TypeNetRelationRencontreMatiere stocke{};
  stocke.Ident = 4;
  // A missing required row; the optional references stay at ident 0, which
  // reads as none, silently.
  stocke.IdentRencontre = 777;
  TypeRelationRencontreMatiere lu{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, lu, erreur, GenreDeNetCommande(TypeNetCommande::C));
  const std::string messages = MessagesErreur(erreur);
  EXPECT_EQ(lu.NumeroRencontre, 0u);
  EXPECT_NE(messages.find("TXiRencontre - IDENT = 777"), std::string::npos) << messages;
  EXPECT_EQ(lu.NumeroMatiere, 0u);
  EXPECT_EQ(lu.NumeroMatiereUtilisateur, 0u);
  EXPECT_EQ(messages.find("IDENT = 0"), std::string::npos) << messages;
}

TEST(NetTableTrv_RelationRencontreMatiere, CommandeDeSuppression) {
  TRelationRencontreMatiereEssai essai(PMK_TARVIK, {20, 0, 0, 0});
  auto* net = dynamic_cast<TNetRelationRencontreMatiere*>(essai.Net());
  ASSERT_NE(net, nullptr);
  TypeNetRelationRencontreMatiere stocke{};
  stocke.Ident = 4;
  stocke.IdentRencontre = essai.Rencontre.Ident;
  stocke.IdentMatiere = essai.Matiere.Ident;
  stocke.IdentMatiereUtilisateur = essai.MatiereUtilisateur.Ident;
  TypeRelationRencontreMatiere lu{};
  lu.Ident = 1;
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, lu, erreur, GenreDeNetCommande(TypeNetCommande::S));
  EXPECT_EQ(erreur, nullptr);
  // Converted as any other command.
  EXPECT_EQ(lu.Ident, 4u);
  EXPECT_EQ(lu.NumeroRencontre, essai.NumeroRencontre);
  EXPECT_EQ(lu.NumeroMatiere, essai.NumeroMatiere);
  EXPECT_EQ(lu.NumeroMatiereUtilisateur, essai.NumeroMatiereUtilisateur);
}

}  // namespace NetTableTrv_RelationRencontreMatiereTest
