// The evaluations of former years: the GUID key, the required subject,
// level and owner, the finders and the field readers.
#include "tables/marks/TableTrv_EvaluationHistorique.h"

#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/teaching/tests/EvaluationsEssai.h"

namespace TableTrv_EvaluationHistoriqueTest {

namespace {

struct THistoriqueEssai : TEvaluationsEssai {
  THistoriqueEssai() {
    Anglais = SP.CreerMatiere(u"ANG", true);
    Maths = SP.CreerMatiere(u"MATHS");
    Sixieme = SP.CreerNiveau(u"6EME", TypeOrigineCreationNiveau{});
    Cinquieme = SP.CreerNiveau(u"5EME", TypeOrigineCreationNiveau{});
    Prof = SP.CreerProfesseur(u"DUPONT");
    Ancien = CreerProfesseurHistorique(u"Martin", u"Luc");
  }
  uint32_t Anglais, Maths, Sixieme, Cinquieme, Prof, Ancien;
};

}  // namespace

TEST(TableTrv_EvaluationHistorique, NouvelleLigneEtReferences) {
  THistoriqueEssai essai;
  TypeEvaluationHistorique nouvelle;
  essai.EvaluationsHistoriques->InitialiserArticle(nouvelle);
  // The cleared record: no GUID is drawn.
  EXPECT_EQ(GUIDToString(nouvelle.IdentifiantGUID), GUIDToString(TGUID{}));
  EXPECT_EQ(nouvelle.GenreIndividu, tGI_Administratif);
  EXPECT_FALSE(nouvelle.EstExtrait);
  const uint32_t e =
      essai.CreerEvaluationHistorique(u"E", tGI_ProfesseurHistorique, essai.Ancien, essai.Maths, essai.Sixieme);
  EXPECT_NE(e, 0u);
  // Subject, level and owner required; the language may be 0, not missing.
  EXPECT_THROW(essai.CreerEvaluationHistorique(u"F", tGI_Professeur, essai.Prof, 0, essai.Sixieme),
               EExceptionReferencementInvalide);
  EXPECT_THROW(essai.CreerEvaluationHistorique(u"F", tGI_Professeur, essai.Prof, essai.Maths, 0),
               EExceptionReferencementInvalide);
  EXPECT_THROW(essai.CreerEvaluationHistorique(u"F", tGI_Professeur, 0, essai.Maths, essai.Sixieme),
               EExceptionReferencementInvalide);
  EXPECT_THROW(essai.CreerEvaluationHistorique(u"F", tGI_ProfesseurHistorique, 99, essai.Maths, essai.Sixieme),
               EExceptionReferencementInvalide);
  EXPECT_THROW(essai.CreerEvaluationHistorique(u"F", tGI_Professeur, essai.Prof, essai.Maths, essai.Sixieme, 99),
               EExceptionReferencementInvalide);
  // The same GUID twice.
  TypeEvaluationHistorique copie;
  essai.EvaluationsHistoriques->LireArticle(e, copie);
  EXPECT_THROW(essai.EvaluationsHistoriques->Creer(copie), EExceptionCreationImpossible);
  // The former teacher still owns an evaluation.
  EXPECT_THROW(essai.ProfesseursHistoriques->Supprimer(essai.Ancien), EExceptionReferencementArticleSurSuppression);
}

TEST(TableTrv_EvaluationHistorique, FindersEtLecteurs) {
  THistoriqueEssai essai;
  TXiEvaluationHistorique& evaluations = *essai.EvaluationsHistoriques;
  const uint32_t b =
      essai.CreerEvaluationHistorique(u"B", tGI_Professeur, essai.Prof, essai.Maths, essai.Sixieme);
  const uint32_t a =
      essai.CreerEvaluationHistorique(u"A", tGI_Professeur, essai.Prof, essai.Anglais, essai.Cinquieme, essai.Anglais);
  const uint32_t c =
      essai.CreerEvaluationHistorique(u"C", tGI_ProfesseurHistorique, essai.Ancien, essai.Maths, essai.Sixieme);
  EXPECT_EQ(TexteNumerosEvaluations(evaluations.NumerosEvaluationsDIndividu(essai.Prof, tGI_Professeur)),
            TexteNumerosEvaluations({a, b}));
  EXPECT_EQ(TexteNumerosEvaluations(evaluations.NumerosEvaluationsDIndividu(essai.Ancien, tGI_ProfesseurHistorique)),
            TexteNumerosEvaluations({c}));
  EXPECT_EQ(TexteNumerosEvaluations(evaluations.NumerosEvaluationsDeMatiere(essai.Maths)),
            TexteNumerosEvaluations({b, c}));
  EXPECT_EQ(TexteNumerosEvaluations(evaluations.NumerosEvaluationsDeMatiereLVE(essai.Anglais)),
            TexteNumerosEvaluations({a}));
  EXPECT_EQ(TexteNumerosEvaluations(evaluations.NumerosEvaluationsDeNiveau(essai.Cinquieme)),
            TexteNumerosEvaluations({a}));
  EXPECT_EQ(evaluations.NumerosEvaluationsDeNiveau(99).Count(), 0);
  EXPECT_EQ(evaluations.NumeroMatiereDEvaluation(a), essai.Anglais);
  EXPECT_EQ(evaluations.NumeroNiveauDEvaluation(a), essai.Cinquieme);
  EXPECT_EQ(evaluations.DateValidationDEvaluation(a), 0.0);
  EXPECT_EQ(evaluations.NumeroMatiereDEvaluation(99), 0u);
  EXPECT_EQ(evaluations.NumeroNiveauDEvaluation(99), 0u);
  EXPECT_TRUE(evaluations.EstEvaluationDIndividu(c, tGI_ProfesseurHistorique, essai.Ancien));
  EXPECT_FALSE(evaluations.EstEvaluationDIndividu(c, tGI_Professeur, essai.Ancien));
  EXPECT_FALSE(evaluations.EstEvaluationDIndividu(99, tGI_Professeur, essai.Prof));
}

}  // namespace TableTrv_EvaluationHistoriqueTest
