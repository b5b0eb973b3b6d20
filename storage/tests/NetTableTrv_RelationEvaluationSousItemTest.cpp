#include "storage/marks/NetTableTrv_RelationEvaluationSousItem.h"

#include <gtest/gtest.h>

#include <string>

#include "base/BaseXiTrv.h"
#include "storage/tests/NetBaseMatieresEssai.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/marks/TableTrv_Competence.h"
#include "tables/marks/TableTrv_Evaluation.h"
#include "tables/marks/TableTrv_EvaluationHistorique.h"
#include "tables/marks/TableTrv_SousItem.h"

namespace NetTableTrv_RelationEvaluationSousItemTest {

using Type_ProduitMorvaneKelsa::CreerVersion;

namespace {

void NetTableTrv_RelationEvaluationSousItemDeclarer(TNetBase* ANetBase) {
  TInstanciateurRelationEvaluationSousItem::Instancier(ANetBase);
}

const char16_t* const cNetTableTrv_RelationEvaluationSousItemNom = u"RELATIONEVALUATIONSOUSITEM";

}  // namespace

TEST(NetTableTrv_RelationEvaluationSousItem, ClasseSelonProduitEtVersion) {
  struct Cas {
    TypeProduitMorvaneKelsa Produit;
    std::initializer_list<uint8_t> Version;
    const char* Classe;
  };
  const Cas cas[] = {
      {PMK_TARVIK, {19}, "nil"},
      {PMK_TARVIK, {20, 3}, "TNetRelationEvaluationSousItem"},
      {PMK_QEL, {19}, "nil"},
      {PMK_VIRAMEL, {11, 9}, "TNetRelationEvaluationSousItemAvantTarvik"},
      {PMK_VIRAMEL, {12, 4}, "TNetRelationEvaluationSousItemAvantTarvik"},
      {PMK_VIRAMEL, {20, 0, 0, 0}, "TNetRelationEvaluationSousItem"},
  };
  for (const Cas& c : cas) {
    TContexteMatieresEssai contexte(c.Produit, CreerVersion(c.Version), NetTableTrv_RelationEvaluationSousItemDeclarer);
    EXPECT_EQ(contexte.ClasseNetXi(cNetTableTrv_RelationEvaluationSousItemNom), c.Classe)
        << static_cast<int>(c.Produit);
  }
}

TEST(NetTableTrv_RelationEvaluationSousItem, EvaluationParGenre) {
  TContexteMatieresEssai contexte(PMK_TARVIK, CreerVersion({21, 0, 0, 0}),
                                  NetTableTrv_RelationEvaluationSousItemDeclarer);
  TBaseXiTrv& base = *contexte.BaseXi;
  TypeEvaluationHistorique historique{};
  const uint32_t numeroHistorique = CreerLigne(*base.XiEvaluationHistorique(), historique);
  TypeSousItem item{};
  const uint32_t numeroItem = CreerLigne(*base.XiSousItem(), item);
  TypeRelationEvaluationSousItem lien{};
  lien.Ident = 3;
  lien.GenreEvaluation = tGE_EvaluationHistorique;
  lien.NumeroEvaluation = numeroHistorique;
  lien.NumeroSousItem = numeroItem;
  lien.NumeroCompetence = 0;
  const std::string hex = contexte.Ecrire(cNetTableTrv_RelationEvaluationSousItemNom, &lien);
  EXPECT_EQ(hex, "03000000" "01" + HexCardinal(historique.Ident) + HexCardinal(item.Ident) + "00000000");
  TypeRelationEvaluationSousItem lu{};
  contexte.Lire(cNetTableTrv_RelationEvaluationSousItemNom, hex, &lu);
  EXPECT_EQ(lu.GenreEvaluation, tGE_EvaluationHistorique);
  EXPECT_EQ(lu.NumeroEvaluation, numeroHistorique);
  EXPECT_EQ(lu.NumeroSousItem, numeroItem);
  EXPECT_EQ(lu.NumeroCompetence, 0u);

  // A kind of no table: no assessment, "Evaluation inexistante", the row is
  // still converted, in both directions.
  auto* net = dynamic_cast<TNetRelationEvaluationSousItem*>(contexte.NetXi(cNetTableTrv_RelationEvaluationSousItemNom));
  ASSERT_NE(net, nullptr);
  TypeNetRelationEvaluationSousItem stocke{};
  stocke.Ident = 3;
  stocke.GenreEvaluation = static_cast<TypeGenreEvaluation>(2);
  stocke.IdentEvaluation = historique.Ident;
  stocke.IdentSousItem = item.Ident;
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, lu, erreur, 0);
  EXPECT_EQ(lu.NumeroEvaluation, 0u);
  EXPECT_EQ(lu.NumeroSousItem, numeroItem);
  EXPECT_NE(MessagesErreur(erreur).find("Evaluation inexistante"), std::string::npos) << MessagesErreur(erreur);
  TypeNetRelationEvaluationSousItem ecrit{};
  net->ConvertirVersNet(lu, ecrit, erreur, 1, 0);
  EXPECT_EQ(ecrit.IdentEvaluation, 0u);
  EXPECT_EQ(ecrit.IdentSousItem, item.Ident);
  EXPECT_NE(MessagesErreur(erreur).find("Evaluation inexistante"), std::string::npos) << MessagesErreur(erreur);
}

TEST(NetTableTrv_RelationEvaluationSousItem, AncienFormatEvaluationCourante) {
  TContexteMatieresEssai contexte(PMK_VIRAMEL, CreerVersion({12, 4}), NetTableTrv_RelationEvaluationSousItemDeclarer);
  TBaseXiTrv& base = *contexte.BaseXi;
  TypeEvaluation evaluation{};
  const uint32_t numeroEvaluation = CreerLigne(*base.XiEvaluation(), evaluation);
  TypeCompetence competence{};
  const uint32_t numeroCompetence = CreerLigne(*base.XiCompetence(), competence);
  TypeRelationEvaluationSousItem lu{};
  lu.GenreEvaluation = tGE_EvaluationHistorique;
  contexte.Lire(cNetTableTrv_RelationEvaluationSousItemNom,
                "04000000" + HexCardinal(evaluation.Ident) + "00000000" + HexCardinal(competence.Ident), &lu);
  EXPECT_EQ(lu.Ident, 4u);
  EXPECT_EQ(lu.GenreEvaluation, tGE_Evaluation);
  EXPECT_EQ(lu.NumeroEvaluation, numeroEvaluation);
  EXPECT_EQ(lu.NumeroSousItem, 0u);
  EXPECT_EQ(lu.NumeroCompetence, numeroCompetence);
  EXPECT_ANY_THROW(contexte.Ecrire(cNetTableTrv_RelationEvaluationSousItemNom, &lu));
}

}  // namespace NetTableTrv_RelationEvaluationSousItemTest
