#include <gtest/gtest.h>

#include <string>

#include "base/BaseXiTrv.h"
#include "storage/internships/NetTableTrv_RelationEntrepriseMetier.h"
#include "storage/common/TypeNetCommande.h"
#include "storage/tests/NetBaseMatieresEssai.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/internships/TableTrv_Entreprise.h"
#include "tables/internships/TableTrv_Metier.h"

namespace NetTableTrv_RelationEntrepriseMetierTest {

using Type_ProduitMorvaneKelsa::CreerVersion;

namespace {

void RelationEntrepriseMetierEssaiDeclarer(TNetBase* ANetBase) {
  TInstanciateurRelationEntrepriseMetier::Instancier(ANetBase);
}

// The base of the product and version given, one row in each table the
// links refer to.
struct TRelationEntrepriseMetierEssai {
  TRelationEntrepriseMetierEssai(TypeProduitMorvaneKelsa AProduit, std::initializer_list<uint8_t> AVersion)
      : Contexte(AProduit, CreerVersion(AVersion), RelationEntrepriseMetierEssaiDeclarer) {
    TBaseXiTrv* base = Contexte.BaseXi.get();
    NumeroEntreprise = CreerLigne(*base->XiEntreprise(), Entreprise);
    NumeroMetier = CreerLigne(*base->XiMetier(), Metier);
  }
  TNetXi* Net() const { return Contexte.NetXi(u"RELATIONENTREPRISEMETIER"); }

  TContexteMatieresEssai Contexte;
  TypeEntreprise Entreprise{};
  TypeMetier Metier{};
  uint32_t NumeroEntreprise = 0, NumeroMetier = 0;
};

}  // namespace

TEST(NetTableTrv_RelationEntrepriseMetier, ClasseSelonProduitEtVersion) {
  struct Cas {
    TypeProduitMorvaneKelsa Produit;
    std::initializer_list<uint8_t> Version;
    const char* Classe;
  };
  const Cas cas[] = {{PMK_TARVIK, {20, 0, 0, 0}, "TNetRelationEntrepriseMetier"},
                     {PMK_TARVIK, {19}, "nil"},
                     {PMK_QEL, {16}, "nil"},
                     {PMK_VIRAMEL, {12}, "nil"},
                     {PMK_VIRAMEL, {20, 0, 0, 0}, "TNetRelationEntrepriseMetier"}};
  for (const Cas& c : cas) {
    TRelationEntrepriseMetierEssai essai(c.Produit, c.Version);
    EXPECT_EQ(essai.Contexte.ClasseNetXi(u"RELATIONENTREPRISEMETIER"), c.Classe) << c.Produit;
  }
}

TEST(NetTableTrv_RelationEntrepriseMetier, EnregistrementOctetsEtRelecture) {
  TRelationEntrepriseMetierEssai essai(PMK_TARVIK, {20, 0, 0, 0});
  TypeRelationEntrepriseMetier relation{};
  relation.Ident = 9;
  relation.NumeroEntreprise = essai.NumeroEntreprise;
  relation.NumeroMetier = essai.NumeroMetier;
  const std::string hex = "09000000" + HexCardinal(essai.Entreprise.Ident) + HexCardinal(essai.Metier.Ident);
  EXPECT_EQ(essai.Contexte.Ecrire(u"RELATIONENTREPRISEMETIER", &relation), hex);
  TypeRelationEntrepriseMetier lu{};
  essai.Contexte.Lire(u"RELATIONENTREPRISEMETIER", hex, &lu);
  EXPECT_EQ(lu.Ident, 9u);
  EXPECT_EQ(lu.NumeroEntreprise, essai.NumeroEntreprise);
  EXPECT_EQ(lu.NumeroMetier, essai.NumeroMetier);
}

TEST(NetTableTrv_RelationEntrepriseMetier, ReferencesManquantesSignalees) {
  TRelationEntrepriseMetierEssai essai(PMK_TARVIK, {20, 0, 0, 0});
  auto* net = dynamic_cast<TNetRelationEntrepriseMetier*>(essai.Net());
  ASSERT_NE(net, nullptr);
  TypeNetRelationEntrepriseMetier stocke{};
  stocke.Ident = 4;
  stocke.IdentEntreprise = 777;
  stocke.IdentMetier = essai.Metier.Ident;
  TypeRelationEntrepriseMetier lu{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, lu, erreur, GenreDeNetCommande(TypeNetCommande::C));
  const std::string messages = MessagesErreur(erreur);
  EXPECT_EQ(lu.NumeroEntreprise, 0u);
  EXPECT_NE(messages.find("TXiEntreprise - IDENT = 777"), std::string::npos) << messages;
  EXPECT_EQ(lu.NumeroMetier, essai.NumeroMetier);
}

TEST(NetTableTrv_RelationEntrepriseMetier, CommandeDeSuppression) {
  TRelationEntrepriseMetierEssai essai(PMK_TARVIK, {20, 0, 0, 0});
  auto* net = dynamic_cast<TNetRelationEntrepriseMetier*>(essai.Net());
  ASSERT_NE(net, nullptr);
  TypeNetRelationEntrepriseMetier stocke{};
  stocke.Ident = 4;
  stocke.IdentEntreprise = essai.Entreprise.Ident;
  stocke.IdentMetier = essai.Metier.Ident;
  TypeRelationEntrepriseMetier lu{};
  lu.Ident = 1;
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, lu, erreur, GenreDeNetCommande(TypeNetCommande::S));
  EXPECT_EQ(erreur, nullptr);
  // Converted as any other command.
  EXPECT_EQ(lu.Ident, 4u);
  EXPECT_EQ(lu.NumeroEntreprise, essai.NumeroEntreprise);
  EXPECT_EQ(lu.NumeroMetier, essai.NumeroMetier);
}

}  // namespace NetTableTrv_RelationEntrepriseMetierTest
