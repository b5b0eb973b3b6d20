// The teachers of the internships: one relation per teacher and internship,
// required references, the lookups and the appreciation.
#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/reference/tests/VecteursNumeros.h"
#include "tables/internships/TableTrv_RelationStageProfesseur.h"
#include "tables/teaching/tests/StagesEssai.h"

namespace TableTrv_RelationStageProfesseurTest {

using V = std::vector<uint32_t>;

namespace {

struct TProfesseursStageEssai : TStagesEssai {
  TProfesseursStageEssai() {
    CreerContexte();
    Stage = CreerStage(Eleve, Session, Entreprise, Sujet);
    AutreStage = CreerStage(Eleve, Session, Entreprise, Sujet);
    Prof1 = Pr.CreerProfesseur(u"Blanc", u"Marc");
    Prof2 = Pr.CreerProfesseur(u"Noir", u"Lise");
  }
  uint32_t Stage;
  uint32_t AutreStage;
  uint32_t Prof1;
  uint32_t Prof2;
};

}  // namespace

TEST(TableTrv_RelationStageProfesseur, UnProfesseurUneFoisParStage) {
  TProfesseursStageEssai essai;
  essai.CreerRelationProfesseur(essai.Stage, essai.Prof1, 1);
  EXPECT_THROW(essai.CreerRelationProfesseur(essai.Stage, essai.Prof1, 2), EExceptionCreationImpossible);
  EXPECT_THROW(essai.CreerRelationProfesseur(essai.Stage, 0, 1), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.CreerRelationProfesseur(0, essai.Prof2, 1), EExceptionReferencementInvalide);
  EXPECT_NE(essai.CreerRelationProfesseur(essai.AutreStage, essai.Prof1, 1), 0u);
}

TEST(TableTrv_RelationStageProfesseur, RelationsEtProfesseurs) {
  TProfesseursStageEssai essai;
  const uint32_t r2 = essai.CreerRelationProfesseur(essai.Stage, essai.Prof2, 1, u"Tr\u00e8s bien");
  const uint32_t r1 = essai.CreerRelationProfesseur(essai.Stage, essai.Prof1, 2);
  const uint32_t autre = essai.CreerRelationProfesseur(essai.AutreStage, essai.Prof2, 1);
  EXPECT_EQ(essai.RelationsProfesseur->NumeroRelation(essai.Stage, essai.Prof1), r1);
  EXPECT_EQ(essai.RelationsProfesseur->NumeroRelation(essai.AutreStage, essai.Prof1), 0u);
  EXPECT_EQ(Vecteur(essai.RelationsProfesseur->NumerosRelationsDeStage(essai.Stage)), (V{r2, r1}));
  EXPECT_EQ(Vecteur(essai.RelationsProfesseur->NumerosProfesseursDeStage(essai.Stage)), (V{essai.Prof2, essai.Prof1}));
  EXPECT_EQ(Vecteur(essai.RelationsProfesseur->NumerosRelationsDeProfesseur(essai.Prof2)), (V{r2, autre}));
  EXPECT_EQ(Vecteur(essai.RelationsProfesseur->NumerosStagesDeProfesseur(essai.Prof2)),
            (V{essai.Stage, essai.AutreStage}));
  EXPECT_EQ(Vecteur(essai.RelationsProfesseur->NumerosStagesDeProfesseur(essai.Prof1)), (V{essai.Stage}));
}

TEST(TableTrv_RelationStageProfesseur, Appreciation) {
  TProfesseursStageEssai essai;
  essai.CreerRelationProfesseur(essai.Stage, essai.Prof2, 1, u"Tr\u00e8s bien");
  EXPECT_EQ(essai.RelationsProfesseur->GetAppreciation(essai.Stage, essai.Prof2), u"Tr\u00e8s bien");
  // A teacher who does not follow the internship.
  EXPECT_EQ(essai.RelationsProfesseur->GetAppreciation(essai.Stage, essai.Prof1), u"");
  EXPECT_EQ(essai.RelationsProfesseur->GetAppreciation(999, essai.Prof2), u"");
}

}  // namespace TableTrv_RelationStageProfesseurTest
