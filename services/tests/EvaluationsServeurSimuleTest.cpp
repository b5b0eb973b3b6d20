// The competence evaluations on the real path: the simulated main server
// serves a generated base with the program's evaluation service in place of
// its former stand-in, and the client's copy calls it through the published
// base's proxy. The generated reading test of 6A, whose links hold pupils'
// results, is deleted there by ident: the program's own links' service
// there deletes the evaluation's links with their results first, the
// deletions come back before the reply, and both copies agree.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "services/interfaces/ServiceTrv_Evaluation.h"
#include "services/tests/ServicesServeurSimuleEssai.h"
#include "tables/marks/TableTrv_Evaluation.h"
#include "tables/marks/TableTrv_RelationEvaluationEleve.h"
#include "tables/marks/TableTrv_RelationEvaluationSousItem.h"
#include "tables/marks/Type_GenreEvaluation.h"

namespace EvaluationsServeurSimuleTest {

using CopiesServeurSimule::Debutant;

class EvaluationsServeurSimule : public ServicesServeurSimuleEssai {
 protected:
  // The client's number of the evaluation of that label; 0 when none.
  uint32_t EvaluationDeLibelle(const Chaine& ALibelle) const {
    TDynArray<uint32_t> numeros;
    FBase->XiEvaluation()->GetNumerosArticles(numeros);
    for (const uint32_t numero : numeros) {
      TypeEvaluation evaluation;
      FBase->XiEvaluation()->LireArticle(numero, evaluation);
      if (evaluation.Libelle == ALibelle) return numero;
    }
    return 0;
  }
};

TEST_F(EvaluationsServeurSimule, SuppressionAvecSesLiensEtLeursResultats) {
  const uint32_t lecture = EvaluationDeLibelle(u"Lecture : le conte");
  ASSERT_NE(lecture, 0u);
  TXiRelationEvaluationSousItem& liens = *FBase->XiRelationEvaluationSousItem();
  TXiRelationEvaluationEleve& resultats = *FBase->XiRelationEvaluationEleve();
  const TypeListeCardinal numerosLiens = liens.NumerosRelationsDEvaluation(lecture, tGE_Evaluation);
  ASSERT_GT(numerosLiens.Count(), 0);
  std::vector<uint32_t> identsLiens;
  std::vector<uint32_t> numerosResultats;
  std::vector<uint32_t> identsResultats;
  for (int32_t i = 0; i < numerosLiens.Count(); ++i) {
    identsLiens.push_back(liens.GetIdentDeNumero(numerosLiens.Element(i)));
    const TypeListeCardinal deLien = resultats.NumerosRelationsDeRelationEvaluation(numerosLiens.Element(i));
    for (int32_t j = 0; j < deLien.Count(); ++j) {
      numerosResultats.push_back(deLien.Element(j));
      identsResultats.push_back(resultats.GetIdentDeNumero(deLien.Element(j)));
    }
  }
  ASSERT_FALSE(numerosResultats.empty());
  const uint32_t ident = FBase->XiEvaluation()->GetIdentDeNumero(lecture);
  const uint32_t autres = FBase->XiEvaluation()->NbArticles() - 1;
  LignesServeur();

  ServicesInvocables::Service<IServiceEvaluation>(FListe)->Supprimer(lecture);
  const std::vector<std::string> lignes = LignesServeur();
  ASSERT_FALSE(Debutant(lignes, "SERVICE ").empty()) << ::testing::PrintToString(lignes);
  EXPECT_EQ(Debutant(lignes, "SERVICE ")[0], "SERVICE IServiceEvaluation.Supprimer " + std::to_string(ident));
  EXPECT_EQ(Debutant(lignes, "DOUBLE "), std::vector<std::string>{}) << ::testing::PrintToString(lignes);
  EXPECT_TRUE(Notifie(lignes, FBase->XiEvaluation(), 2, ident)) << ::testing::PrintToString(lignes);
  for (const uint32_t identLien : identsLiens)
    EXPECT_TRUE(Notifie(lignes, &liens, 2, identLien)) << ::testing::PrintToString(lignes);
  for (const uint32_t identResultat : identsResultats)
    EXPECT_TRUE(Notifie(lignes, &resultats, 2, identResultat)) << ::testing::PrintToString(lignes);

  EXPECT_FALSE(FBase->XiEvaluation()->ArticleExiste(lecture));
  for (int32_t i = 0; i < numerosLiens.Count(); ++i) EXPECT_FALSE(liens.ArticleExiste(numerosLiens.Element(i)));
  for (const uint32_t resultat : numerosResultats) EXPECT_FALSE(resultats.ArticleExiste(resultat));
  EXPECT_EQ(FBase->XiEvaluation()->NbArticles(), autres);
  EXPECT_EQ(ComparerCopies(), std::vector<std::string>{"COMPARAISON egales"});
}

}  // namespace EvaluationsServeurSimuleTest
