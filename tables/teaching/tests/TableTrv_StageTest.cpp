// The internships: defaults, required and optional references, and the
// lookups by pupil, company, offer, subject and session.
#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/reference/tests/VecteursNumeros.h"
#include "tables/internships/TableTrv_Stage.h"
#include "tables/teaching/tests/StagesEssai.h"

namespace TableTrv_StageTest {

using V = std::vector<uint32_t>;

TEST(TableTrv_Stage, NouveauStage) {
  TStagesEssai essai;
  TypeStage stage;
  stage.Etat = ST_Termine;
  stage.SignatureConvention = true;
  stage.DateInterruption = 45000;
  stage.NumeroEleve = 3;
  essai.Stages->InitialiserArticle(stage);
  EXPECT_EQ(stage.Etat, ST_AVenir);
  EXPECT_FALSE(stage.SignatureConvention);
  EXPECT_EQ(stage.DateInterruption, 0);
  EXPECT_EQ(stage.NumeroEleve, 0u);
}

TEST(TableTrv_Stage, References) {
  TStagesEssai essai;
  essai.CreerContexte();
  // Without offer: accepted.
  const uint32_t stage = essai.CreerStage(essai.Eleve, essai.Session, essai.Entreprise, essai.Sujet);
  EXPECT_NE(stage, 0u);
  EXPECT_THROW(essai.CreerStage(0, essai.Session, essai.Entreprise, essai.Sujet), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.CreerStage(essai.Eleve, 0, essai.Entreprise, essai.Sujet), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.CreerStage(essai.Eleve, essai.Session, 0, essai.Sujet), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.CreerStage(essai.Eleve, essai.Session, essai.Entreprise, 0), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.CreerStage(essai.Eleve, essai.Session, essai.Entreprise, essai.Sujet, 999),
               EExceptionReferencementInvalide);
  const uint32_t offre = essai.CreerOffre(essai.Entreprise, essai.Type, essai.Sujet);
  EXPECT_NE(essai.CreerStage(essai.Eleve, essai.Session, essai.Entreprise, essai.Sujet, offre), 0u);
  EXPECT_THROW(essai.Offres->Supprimer(offre), EExceptionReferencementArticleSurSuppression);
}

TEST(TableTrv_Stage, StagesDeSessionParEleve) {
  TStagesEssai essai;
  essai.CreerContexte();
  const uint32_t autreEleve = essai.M.R.CreerEleve(u"Bernard");
  const uint32_t juin = essai.CreerSession(u"Juin", essai.Type);
  // The second pupil's internship first.
  const uint32_t s2 = essai.CreerStage(autreEleve, essai.Session, essai.Entreprise, essai.Sujet);
  const uint32_t s1 = essai.CreerStage(essai.Eleve, essai.Session, essai.Entreprise, essai.Sujet);
  const uint32_t s3 = essai.CreerStage(essai.Eleve, juin, essai.Entreprise, essai.Sujet);
  ASSERT_LT(essai.Eleve, autreEleve);
  EXPECT_EQ(Vecteur(essai.Stages->NumerosStagesDeSession(essai.Session)), (V{s1, s2}));
  EXPECT_EQ(Vecteur(essai.Stages->NumerosStagesDeSession(juin)), (V{s3}));
  EXPECT_EQ(Vecteur(essai.Stages->NumerosStagesDEleve(essai.Eleve)), (V{s1, s3}));
  EXPECT_EQ(Vecteur(essai.Stages->NumerosStagesDEleve(autreEleve)), (V{s2}));
  EXPECT_EQ(essai.Stages->GetNumeroSessionDeStage(s3), juin);
  EXPECT_EQ(essai.Stages->GetNumeroSessionDeStage(999), 0u);
  EXPECT_EQ(essai.Stages->GetNumeroSessionDeStage(0), 0u);
}

TEST(TableTrv_Stage, StagesDEntrepriseDOffreEtDeSujet) {
  TStagesEssai essai;
  essai.CreerContexte();
  const uint32_t autreEntreprise = essai.M.CreerEntreprise(u"Boulangerie");
  const uint32_t autreSujet = essai.CreerSujet(u"Vente");
  const uint32_t offre = essai.CreerOffre(autreEntreprise, essai.Type, autreSujet);
  const uint32_t s1 = essai.CreerStage(essai.Eleve, essai.Session, autreEntreprise, autreSujet, offre);
  const uint32_t s2 = essai.CreerStage(essai.Eleve, essai.Session, essai.Entreprise, essai.Sujet);
  const uint32_t s3 = essai.CreerStage(essai.Eleve, essai.Session, autreEntreprise, essai.Sujet, offre);
  EXPECT_EQ(Vecteur(essai.Stages->NumerosStagesDEntreprise(autreEntreprise)), (V{s1, s3}));
  EXPECT_EQ(Vecteur(essai.Stages->NumerosStagesDEntreprise(essai.Entreprise)), (V{s2}));
  EXPECT_EQ(Vecteur(essai.Stages->NumerosStagesDOffre(offre)), (V{s1, s3}));
  EXPECT_EQ(Vecteur(essai.Stages->NumerosStagesDOffre(0)), (V{s2}));
  EXPECT_EQ(Vecteur(essai.Stages->NumerosStagesDeSujet(essai.Sujet)), (V{s2, s3}));
  EXPECT_EQ(Vecteur(essai.Stages->NumerosStagesDeSujet(autreSujet)), (V{s1}));
  EXPECT_EQ(essai.Stages->NumerosStagesDEleve(999).Length(), 0);
}

}  // namespace TableTrv_StageTest
