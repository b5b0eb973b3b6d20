// The masters of the internships: one relation per master and internship,
// required references, and the lookups by rank and by number.
#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/reference/tests/VecteursNumeros.h"
#include "tables/internships/TableTrv_RelationStageMaitreDeStage.h"
#include "tables/teaching/tests/StagesEssai.h"

namespace TableTrv_RelationStageMaitreDeStageTest {

using V = std::vector<uint32_t>;

namespace {

struct TMaitresEssai : TStagesEssai {
  TMaitresEssai() {
    CreerContexte();
    Stage = CreerStage(Eleve, Session, Entreprise, Sujet);
    AutreStage = CreerStage(Eleve, Session, Entreprise, Sujet);
    Maitre1 = M.CreerMaitre(u"Dupont", u"Jean", Entreprise);
    Maitre2 = M.CreerMaitre(u"Durand", u"Anne", Entreprise);
    Maitre3 = M.CreerMaitre(u"Martin", u"Paul", Entreprise);
  }
  uint32_t Stage;
  uint32_t AutreStage;
  uint32_t Maitre1;
  uint32_t Maitre2;
  uint32_t Maitre3;
};

}  // namespace

TEST(TableTrv_RelationStageMaitreDeStage, UnMaitreUneFoisParStage) {
  TMaitresEssai essai;
  essai.CreerRelationMaitre(essai.Stage, essai.Maitre1, 1);
  EXPECT_THROW(essai.CreerRelationMaitre(essai.Stage, essai.Maitre1, 2), EExceptionCreationImpossible);
  EXPECT_NE(essai.CreerRelationMaitre(essai.AutreStage, essai.Maitre1, 1), 0u);
  EXPECT_THROW(essai.CreerRelationMaitre(0, essai.Maitre2, 1), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.CreerRelationMaitre(essai.Stage, 0, 1), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.CreerRelationMaitre(essai.Stage, 999, 1), EExceptionReferencementInvalide);
}

TEST(TableTrv_RelationStageMaitreDeStage, MaitresParOrdreEtParNumero) {
  TMaitresEssai essai;
  const uint32_t r3 = essai.CreerRelationMaitre(essai.Stage, essai.Maitre3, 1);
  const uint32_t r1 = essai.CreerRelationMaitre(essai.Stage, essai.Maitre1, 2);
  // Same rank as r1: listed after it, by relation number.
  const uint32_t r2 = essai.CreerRelationMaitre(essai.Stage, essai.Maitre2, 2);
  const uint32_t autre = essai.CreerRelationMaitre(essai.AutreStage, essai.Maitre3, 1);
  EXPECT_EQ(Vecteur(essai.RelationsMaitre->NumerosRelationsDeStage(essai.Stage)), (V{r3, r1, r2}));
  EXPECT_EQ(Vecteur(essai.RelationsMaitre->NumerosMaitresDeStageDeStageParOrdre(essai.Stage)),
            (V{essai.Maitre3, essai.Maitre1, essai.Maitre2}));
  EXPECT_EQ(Vecteur(essai.RelationsMaitre->NumerosMaitresDeStageDeStage(essai.Stage)),
            (V{essai.Maitre1, essai.Maitre2, essai.Maitre3}));
  EXPECT_EQ(Vecteur(essai.RelationsMaitre->NumerosRelationsDeMaitreDeStage(essai.Maitre3)), (V{r3, autre}));
  EXPECT_EQ(Vecteur(essai.RelationsMaitre->NumerosStagesDeMaitreDeStage(essai.Maitre3)),
            (V{essai.Stage, essai.AutreStage}));
  EXPECT_EQ(essai.RelationsMaitre->NumerosMaitresDeStageDeStage(999).Length(), 0);
}

}  // namespace TableTrv_RelationStageMaitreDeStageTest
