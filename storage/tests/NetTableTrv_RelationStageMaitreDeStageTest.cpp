#include <gtest/gtest.h>

#include <string>

#include "base/BaseXiTrv.h"
#include "storage/internships/NetTableTrv_RelationStageMaitreDeStage.h"
#include "storage/common/NetTableTrv_TexteVlmAvant1200.h"
#include "storage/common/TypeNetCommande.h"
#include "storage/tests/NetBaseMatieresEssai.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/internships/TableTrv_MaitreDeStage.h"
#include "tables/internships/TableTrv_Stage.h"

namespace NetTableTrv_RelationStageMaitreDeStageTest {

using Type_ProduitMorvaneKelsa::CreerVersion;

namespace {

void RelationStageMaitreDeStageEssaiDeclarer(TNetBase* ANetBase) {
  TInstanciateurTexteVlmAvant1200::Instancier(ANetBase);
  TInstanciateurRelationStageMaitreDeStage::Instancier(ANetBase);
}

// The base of the product and version given, with an internship and a tutor.
struct TRelationStageMaitreDeStageEssai {
  TRelationStageMaitreDeStageEssai(TypeProduitMorvaneKelsa AProduit, std::initializer_list<uint8_t> AVersion)
      : Contexte(AProduit, CreerVersion(AVersion), RelationStageMaitreDeStageEssaiDeclarer) {
    TBaseXiTrv* base = Contexte.BaseXi.get();
    NumeroStage = CreerLigne(*base->XiStage(), Stage);
    NumeroMaitreDeStage = CreerLigne(*base->XiMaitreDeStage(), MaitreDeStage);
  }
  std::string Debut(uint32_t AIdent) const {
    return HexCardinal(AIdent) + HexCardinal(Stage.Ident) + HexCardinal(MaitreDeStage.Ident);
  }

  TContexteMatieresEssai Contexte;
  TypeStage Stage{};
  TypeMaitreDeStage MaitreDeStage{};
  uint32_t NumeroStage = 0, NumeroMaitreDeStage = 0;
};

}  // namespace

TEST(NetTableTrv_RelationStageMaitreDeStage, ClasseSelonProduitEtVersion) {
  struct Cas {
    TypeProduitMorvaneKelsa Produit;
    std::initializer_list<uint8_t> Version;
    const char* Classe;
  };
  const Cas cas[] = {{PMK_VIRAMEL, {10}, "nil"},
                     {PMK_VIRAMEL, {10, 0, 0, 0}, "TNetRelationStageMaitreDeStageVLMAvant11_0_0"},
                     {PMK_VIRAMEL, {11, 5}, "TNetRelationStageMaitreDeStageVLMAvant12_0_0"},
                     {PMK_VIRAMEL, {12}, "TNetRelationStageMaitreDeStageVLMAvant21_0_0"},
                     {PMK_QEL, {19}, "nil"},
                     {PMK_QEL, {20, 0, 0, 0}, "TNetRelationStageMaitreDeStageVLMAvant21_0_0"},
                     {PMK_TARVIK, {20, 0, 0, 0}, "TNetRelationStageMaitreDeStageVLMAvant21_0_0"},
                     {PMK_TARVIK, {21, 0, 0, 0}, "TNetRelationStageMaitreDeStage"}};
  for (const Cas& c : cas) {
    TRelationStageMaitreDeStageEssai essai(c.Produit, c.Version);
    EXPECT_EQ(essai.Contexte.ClasseNetXi(u"RELATIONSTAGEMAITREDESTAGE"), c.Classe) << c.Produit;
  }
}

TEST(NetTableTrv_RelationStageMaitreDeStage, EnregistrementOctetsEtRelecture) {
  TRelationStageMaitreDeStageEssai essai(PMK_TARVIK, {21, 0, 0, 0});
  TypeRelationStageMaitreDeStage relation{};
  relation.Ident = 9;
  relation.NumeroStage = essai.NumeroStage;
  relation.NumeroMaitreDeStage = essai.NumeroMaitreDeStage;
  relation.Appreciation = u"Très bien";
  relation.OrdreHierarchique = -2;
  // The text: its byte count, then its UTF-8 bytes.
  const std::string hex = essai.Debut(9) +
                          "0A000000"
                          "5472C3A873206269656E"
                          "FEFFFFFF";
  EXPECT_EQ(essai.Contexte.Ecrire(u"RELATIONSTAGEMAITREDESTAGE", &relation), hex);
  TypeRelationStageMaitreDeStage lu{};
  essai.Contexte.Lire(u"RELATIONSTAGEMAITREDESTAGE", hex, &lu);
  EXPECT_EQ(lu.Ident, 9u);
  EXPECT_EQ(lu.NumeroStage, essai.NumeroStage);
  EXPECT_EQ(lu.NumeroMaitreDeStage, essai.NumeroMaitreDeStage);
  EXPECT_EQ(lu.Appreciation, u"Très bien");
  EXPECT_EQ(lu.OrdreHierarchique, -2);
}

TEST(NetTableTrv_RelationStageMaitreDeStage, AvantVingtEtUnSansRang) {
  TRelationStageMaitreDeStageEssai essai(PMK_QEL, {20, 0, 0, 0});
  TypeRelationStageMaitreDeStage lu{};
  lu.OrdreHierarchique = 5;
  essai.Contexte.Lire(u"RELATIONSTAGEMAITREDESTAGE",
                      essai.Debut(4) +
                          "02000000"
                          "6F6B",
                      &lu);
  EXPECT_EQ(lu.Ident, 4u);
  EXPECT_EQ(lu.NumeroStage, essai.NumeroStage);
  EXPECT_EQ(lu.NumeroMaitreDeStage, essai.NumeroMaitreDeStage);
  EXPECT_EQ(lu.Appreciation, u"ok");
  EXPECT_EQ(lu.OrdreHierarchique, 0);
}

TEST(NetTableTrv_RelationStageMaitreDeStage, NotesAvantDouzeAppreciationDesTextes) {
  TRelationStageMaitreDeStageEssai essai(PMK_VIRAMEL, {11, 5});
  auto* textes =
      static_cast<TXiTexteVlmAvant1200*>(essai.Contexte.BaseXi->GetTable(TXiTexteVlmAvant1200::StaticClass()));
  ASSERT_NE(textes, nullptr);
  TypeTexteVlmAvant1200 texte{};
  texte.Ident = 70;
  texte.Chaine = u"Tuteur attentif";
  textes->CreerArticle(texte);
  TypeRelationStageMaitreDeStage lu{};
  lu.OrdreHierarchique = 3;
  essai.Contexte.Lire(u"RELATIONSTAGEMAITREDESTAGE", essai.Debut(5) + HexCardinal(70), &lu);
  EXPECT_EQ(lu.NumeroStage, essai.NumeroStage);
  EXPECT_EQ(lu.NumeroMaitreDeStage, essai.NumeroMaitreDeStage);
  EXPECT_EQ(lu.Appreciation, u"Tuteur attentif");
  // The rank keeps what the new row holds.
  EXPECT_EQ(lu.OrdreHierarchique, 3);
  // Text 0, or a text that is not there: no appreciation, no error.
  auto* net =
      dynamic_cast<TNetRelationStageMaitreDeStageVLMAvant12_0_0*>(essai.Contexte.NetXi(u"RELATIONSTAGEMAITREDESTAGE"));
  ASSERT_NE(net, nullptr);
  for (uint32_t identTexte : {0u, 71u}) {
    TypeNetRelationStageMaitreDeStageVLMAvant12_0_0 stocke{6, essai.Stage.Ident, essai.MaitreDeStage.Ident, identTexte};
    lu.Appreciation = u"x";
    IPtr<IResultat> erreur;
    net->ConvertirDepuisNet(stocke, lu, erreur, GenreDeNetCommande(TypeNetCommande::C));
    EXPECT_EQ(erreur, nullptr) << MessagesErreur(erreur);
    EXPECT_EQ(lu.Appreciation, u"") << identTexte;
  }
}

TEST(NetTableTrv_RelationStageMaitreDeStage, ReferencesManquantesSignalees) {
  TRelationStageMaitreDeStageEssai essai(PMK_TARVIK, {21, 0, 0, 0});
  auto* net = dynamic_cast<TNetRelationStageMaitreDeStage*>(essai.Contexte.NetXi(u"RELATIONSTAGEMAITREDESTAGE"));
  ASSERT_NE(net, nullptr);
  TypeNetRelationStageMaitreDeStage stocke{};
  stocke.Ident = 4;
  stocke.IdentStage = 777;
  stocke.IdentMaitreDeStage = essai.MaitreDeStage.Ident;
  TypeRelationStageMaitreDeStage lu{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, lu, erreur, GenreDeNetCommande(TypeNetCommande::C));
  EXPECT_EQ(lu.NumeroStage, 0u);
  EXPECT_EQ(lu.NumeroMaitreDeStage, essai.NumeroMaitreDeStage);
  EXPECT_NE(MessagesErreur(erreur).find("TXiStage - IDENT = 777"), std::string::npos) << MessagesErreur(erreur);
}

}  // namespace NetTableTrv_RelationStageMaitreDeStageTest
