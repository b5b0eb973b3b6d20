#include <gtest/gtest.h>

#include <string>

#include "base/BaseXiTrv.h"
#include "storage/internships/NetTableTrv_RelationStageProfesseur.h"
#include "storage/common/TypeNetCommande.h"
#include "storage/tests/NetBaseMatieresEssai.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/internships/TableTrv_Stage.h"

namespace NetTableTrv_RelationStageProfesseurTest {

using Type_ProduitMorvaneKelsa::CreerVersion;

namespace {

void RelationStageProfesseurEssaiDeclarer(TNetBase* ANetBase) {
  TInstanciateurRelationStageProfesseur::Instancier(ANetBase);
}

// The base of the product and version given, with an internship and a
// teacher.
struct TRelationStageProfesseurEssai {
  TRelationStageProfesseurEssai(TypeProduitMorvaneKelsa AProduit, std::initializer_list<uint8_t> AVersion)
      : Contexte(AProduit, CreerVersion(AVersion), RelationStageProfesseurEssaiDeclarer) {
    TBaseXiTrv* base = Contexte.BaseXi.get();
    NumeroStage = CreerLigne(*base->XiStage(), Stage);
    NumeroProfesseur = CreerLigne(*base->XiProfesseur(), Professeur);
  }
  std::string Debut(uint32_t AIdent) const {
    return HexCardinal(AIdent) + HexCardinal(Stage.Ident) + HexCardinal(Professeur.Ident);
  }

  TContexteMatieresEssai Contexte;
  TypeStage Stage{};
  TypeProfesseur Professeur{};
  uint32_t NumeroStage = 0, NumeroProfesseur = 0;
};

}  // namespace

TEST(NetTableTrv_RelationStageProfesseur, ClasseSelonProduitEtVersion) {
  struct Cas {
    TypeProduitMorvaneKelsa Produit;
    std::initializer_list<uint8_t> Version;
    const char* Classe;
  };
  const Cas cas[] = {{PMK_VIRAMEL, {10}, "nil"},
                     {PMK_VIRAMEL, {11, 0, 0, 0}, "TNetRelationStageProfesseurVLMAvant21_0_0"},
                     {PMK_QEL, {19}, "nil"},
                     {PMK_QEL, {20, 0, 0, 0}, "TNetRelationStageProfesseurVLMAvant21_0_0"},
                     {PMK_TARVIK, {20, 0, 0, 0}, "TNetRelationStageProfesseurVLMAvant21_0_0"},
                     {PMK_TARVIK, {21, 0, 0, 0}, "TNetRelationStageProfesseur"},
                     {PMK_VIRAMEL, {21, 0, 0, 0}, "TNetRelationStageProfesseur"}};
  for (const Cas& c : cas) {
    TRelationStageProfesseurEssai essai(c.Produit, c.Version);
    EXPECT_EQ(essai.Contexte.ClasseNetXi(u"RELATIONSTAGEPROFESSEUR"), c.Classe) << c.Produit;
  }
}

TEST(NetTableTrv_RelationStageProfesseur, EnregistrementOctetsEtRelecture) {
  TRelationStageProfesseurEssai essai(PMK_TARVIK, {21, 0, 0, 0});
  TypeRelationStageProfesseur relation{};
  relation.Ident = 9;
  relation.NumeroStage = essai.NumeroStage;
  relation.NumeroProfesseur = essai.NumeroProfesseur;
  relation.OrdreHierarchique = 2;
  relation.Appreciation = u"Suivi";
  const std::string hex = essai.Debut(9) +
                          "02000000"
                          "05000000"
                          "5375697669";
  EXPECT_EQ(essai.Contexte.Ecrire(u"RELATIONSTAGEPROFESSEUR", &relation), hex);
  TypeRelationStageProfesseur lu{};
  essai.Contexte.Lire(u"RELATIONSTAGEPROFESSEUR", hex, &lu);
  EXPECT_EQ(lu.Ident, 9u);
  EXPECT_EQ(lu.NumeroStage, essai.NumeroStage);
  EXPECT_EQ(lu.NumeroProfesseur, essai.NumeroProfesseur);
  EXPECT_EQ(lu.OrdreHierarchique, 2);
  EXPECT_EQ(lu.Appreciation, u"Suivi");
}

TEST(NetTableTrv_RelationStageProfesseur, AvantVingtEtUnReferencesSeules) {
  TRelationStageProfesseurEssai essai(PMK_VIRAMEL, {15});
  TypeRelationStageProfesseur lu{};
  lu.OrdreHierarchique = 4;
  lu.Appreciation = u"x";
  essai.Contexte.Lire(u"RELATIONSTAGEPROFESSEUR", essai.Debut(3), &lu);
  EXPECT_EQ(lu.Ident, 3u);
  EXPECT_EQ(lu.NumeroStage, essai.NumeroStage);
  EXPECT_EQ(lu.NumeroProfesseur, essai.NumeroProfesseur);
  EXPECT_EQ(lu.OrdreHierarchique, 0);
  EXPECT_EQ(lu.Appreciation, u"");
  // A missing teacher is reported, the row read without him.
  auto* net =
      dynamic_cast<TNetRelationStageProfesseurVLMAvant21_0_0*>(essai.Contexte.NetXi(u"RELATIONSTAGEPROFESSEUR"));
  ASSERT_NE(net, nullptr);
  TypeNetRelationStageProfesseurVLMAvant21_0_0 stocke{3, essai.Stage.Ident, 777};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, lu, erreur, GenreDeNetCommande(TypeNetCommande::C));
  EXPECT_EQ(lu.NumeroStage, essai.NumeroStage);
  EXPECT_EQ(lu.NumeroProfesseur, 0u);
  EXPECT_NE(MessagesErreur(erreur).find("TXiProfesseur - IDENT = 777"), std::string::npos) << MessagesErreur(erreur);
}

}  // namespace NetTableTrv_RelationStageProfesseurTest
