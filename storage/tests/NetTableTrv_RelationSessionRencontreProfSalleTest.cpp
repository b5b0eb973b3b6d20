#include <gtest/gtest.h>

#include <string>

#include "base/BaseXiTrv.h"
#include "storage/meetings/NetTableTrv_RelationSessionRencontreProfSalle.h"
#include "storage/common/TypeNetCommande.h"
#include "storage/tests/NetBaseMatieresEssai.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/timetable/TableTrv_Salle.h"
#include "tables/meetings/TableTrv_SessionRencontre.h"

namespace NetTableTrv_RelationSessionRencontreProfSalleTest {

using Type_ProduitMorvaneKelsa::CreerVersion;

namespace {

void RelationSessionRencontreProfSalleEssaiDeclarer(TNetBase* ANetBase) {
  TInstanciateurRelationSessionRencontreProfSalle::Instancier(ANetBase);
}

// The base of the product and version given, one row in each table the
// links refer to.
struct TRelationSessionRencontreProfSalleEssai {
  TRelationSessionRencontreProfSalleEssai(TypeProduitMorvaneKelsa AProduit, std::initializer_list<uint8_t> AVersion)
      : Contexte(AProduit, CreerVersion(AVersion), RelationSessionRencontreProfSalleEssaiDeclarer) {
    TBaseXiTrv* base = Contexte.BaseXi.get();
    NumeroProfesseur = CreerLigne(*base->XiProfesseur(), Professeur);
    NumeroSalle = CreerLigne(*base->XiSalle(), Salle);
    NumeroSessionRencontre = CreerLigne(*base->XiSessionRencontre(), SessionRencontre);
  }
  TNetXi* Net() const { return Contexte.NetXi(u"RELATIONSESSIONRENCONTREPROFSALLE"); }

  TContexteMatieresEssai Contexte;
  TypeProfesseur Professeur{};
  TypeSalle Salle{};
  TypeSessionRencontre SessionRencontre{};
  uint32_t NumeroProfesseur = 0, NumeroSalle = 0, NumeroSessionRencontre = 0;
};

}  // namespace

TEST(NetTableTrv_RelationSessionRencontreProfSalle, ClasseSelonProduitEtVersion) {
  struct Cas {
    TypeProduitMorvaneKelsa Produit;
    std::initializer_list<uint8_t> Version;
    const char* Classe;
  };
  const Cas cas[] = {{PMK_TARVIK, {20, 0, 0, 0}, "TNetRelationSessionRencontreProfSalle"},
                     {PMK_TARVIK, {19}, "nil"},
                     {PMK_QEL, {16}, "TNetRelationSessionRencontreProfSalle"},
                     {PMK_VIRAMEL, {12}, "nil"},
                     {PMK_VIRAMEL, {20, 0, 0, 0}, "TNetRelationSessionRencontreProfSalle"}};
  for (const Cas& c : cas) {
    TRelationSessionRencontreProfSalleEssai essai(c.Produit, c.Version);
    EXPECT_EQ(essai.Contexte.ClasseNetXi(u"RELATIONSESSIONRENCONTREPROFSALLE"), c.Classe) << c.Produit;
  }
}

TEST(NetTableTrv_RelationSessionRencontreProfSalle, EnregistrementOctetsEtRelecture) {
  TRelationSessionRencontreProfSalleEssai essai(PMK_TARVIK, {20, 0, 0, 0});
  TypeRelationSessionRencontreProfSalle relation{};
  relation.Ident = 9;
  relation.NumeroProfesseur = essai.NumeroProfesseur;
  relation.NumeroSalle = essai.NumeroSalle;
  relation.NumeroSessionRencontre = essai.NumeroSessionRencontre;
  const std::string hex = "09000000" + HexCardinal(essai.Professeur.Ident) + HexCardinal(essai.Salle.Ident) +
                          HexCardinal(essai.SessionRencontre.Ident);
  EXPECT_EQ(essai.Contexte.Ecrire(u"RELATIONSESSIONRENCONTREPROFSALLE", &relation), hex);
  TypeRelationSessionRencontreProfSalle lu{};
  essai.Contexte.Lire(u"RELATIONSESSIONRENCONTREPROFSALLE", hex, &lu);
  EXPECT_EQ(lu.Ident, 9u);
  EXPECT_EQ(lu.NumeroProfesseur, essai.NumeroProfesseur);
  EXPECT_EQ(lu.NumeroSalle, essai.NumeroSalle);
  EXPECT_EQ(lu.NumeroSessionRencontre, essai.NumeroSessionRencontre);
}

TEST(NetTableTrv_RelationSessionRencontreProfSalle, ReferencesManquantesSignalees) {
  TRelationSessionRencontreProfSalleEssai essai(PMK_TARVIK, {20, 0, 0, 0});
  auto* net = dynamic_cast<TNetRelationSessionRencontreProfSalle*>(essai.Net());
  ASSERT_NE(net, nullptr);
  TypeNetRelationSessionRencontreProfSalle stocke{};
  stocke.Ident = 4;
  stocke.IdentProfesseur = 777;
  stocke.IdentSalle = essai.Salle.Ident;
  stocke.IdentSessionRencontre = essai.SessionRencontre.Ident;
  TypeRelationSessionRencontreProfSalle lu{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, lu, erreur, GenreDeNetCommande(TypeNetCommande::C));
  const std::string messages = MessagesErreur(erreur);
  EXPECT_EQ(lu.NumeroProfesseur, 0u);
  EXPECT_NE(messages.find("TXiProfesseur - IDENT = 777"), std::string::npos) << messages;
  EXPECT_EQ(lu.NumeroSalle, essai.NumeroSalle);
  EXPECT_EQ(lu.NumeroSessionRencontre, essai.NumeroSessionRencontre);
}

TEST(NetTableTrv_RelationSessionRencontreProfSalle, CommandeDeSuppression) {
  TRelationSessionRencontreProfSalleEssai essai(PMK_TARVIK, {20, 0, 0, 0});
  auto* net = dynamic_cast<TNetRelationSessionRencontreProfSalle*>(essai.Net());
  ASSERT_NE(net, nullptr);
  TypeNetRelationSessionRencontreProfSalle stocke{};
  stocke.Ident = 4;
  stocke.IdentProfesseur = essai.Professeur.Ident;
  stocke.IdentSalle = essai.Salle.Ident;
  stocke.IdentSessionRencontre = essai.SessionRencontre.Ident;
  TypeRelationSessionRencontreProfSalle lu{};
  lu.Ident = 1;
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, lu, erreur, GenreDeNetCommande(TypeNetCommande::S));
  EXPECT_EQ(erreur, nullptr);
  // Converted as any other command.
  EXPECT_EQ(lu.Ident, 4u);
  EXPECT_EQ(lu.NumeroProfesseur, essai.NumeroProfesseur);
  EXPECT_EQ(lu.NumeroSalle, essai.NumeroSalle);
  EXPECT_EQ(lu.NumeroSessionRencontre, essai.NumeroSessionRencontre);
}

}  // namespace NetTableTrv_RelationSessionRencontreProfSalleTest
