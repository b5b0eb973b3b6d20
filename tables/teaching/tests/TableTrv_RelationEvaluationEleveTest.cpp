// The pupils' results on evaluation links: references, the unique pair,
// the finders by pupil, link and level, and the links of former years on
// which a pupil has a result.
#include "tables/marks/TableTrv_RelationEvaluationEleve.h"

#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/teaching/tests/EvaluationsEssai.h"

namespace TableTrv_RelationEvaluationEleveTest {

namespace {

struct TResultatsEssai : TEvaluationsEssai {
  TResultatsEssai() {
    Math = BC.CreerPilier(cCodePilierMATH, 1);
    P3 = BC.CreerPalier(u"P3", 3);
    Element = BC.CreerElement(Math, P3, 1);
    Competence = BC.CreerCompetence(Element, 1, u"C1");
    SousItem = BC.CreerSousItem(Competence, 1, u"S1", u"S1");
    Acquis = BC.CreerNiveau(u"Acquis", 1);
    Classe = SP.CreerClasse(u"6A");
    Prof = SP.CreerProfesseur(u"DUPONT");
    Maths = SP.CreerMatiere(u"MATHS");
    Niveau = SP.CreerNiveau(u"6EME", TypeOrigineCreationNiveau{});
    Service = SP.CreerService(GS_Matiere, Maths, Classe, 0, Prof);
    Eleve1 = SP.CreerEleve(u"A");
    Eleve2 = SP.CreerEleve(u"B");
    E = CreerEvaluationDeService(u"E", Service, Prof);
    H = CreerEvaluationHistorique(u"H", tGI_Professeur, Prof, Maths, Niveau);
    H2 = CreerEvaluationHistorique(u"H2", tGI_Professeur, Prof, Maths, Niveau);
    LienE = CreerLien(tGE_Evaluation, E, SousItem, 0);
    LienH = CreerLien(tGE_EvaluationHistorique, H, SousItem, 0);
    LienH2 = CreerLien(tGE_EvaluationHistorique, H2, SousItem, 0);
    LienHC = CreerLien(tGE_EvaluationHistorique, H, 0, Competence);
  }
  uint32_t Math, P3, Element, Competence, SousItem, Acquis, Classe, Prof, Maths, Niveau, Service;
  uint32_t Eleve1, Eleve2, E, H, H2, LienE, LienH, LienH2, LienHC;
};

}  // namespace

TEST(TableTrv_RelationEvaluationEleve, ReferencesEtCleUnique) {
  TResultatsEssai essai;
  const uint32_t r = essai.CreerResultat(essai.LienE, essai.Eleve1, essai.Acquis);
  EXPECT_NE(r, 0u);
  EXPECT_NE(essai.CreerResultat(essai.LienE, essai.Eleve2), 0u);
  EXPECT_THROW(essai.CreerResultat(essai.LienE, essai.Eleve1), EExceptionCreationImpossible);
  EXPECT_THROW(essai.CreerResultat(0, essai.Eleve1), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.CreerResultat(essai.LienH, 0), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.CreerResultat(essai.LienH, 99), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.CreerResultat(essai.LienH, essai.Eleve1, 99), EExceptionReferencementInvalide);
  // The link and the pupil still hold results.
  EXPECT_THROW(essai.Liens->Supprimer(essai.LienE), EExceptionReferencementArticleSurSuppression);
  EXPECT_THROW(essai.SP.Eleves->Supprimer(essai.Eleve1), EExceptionReferencementArticleSurSuppression);
  EXPECT_EQ(essai.Resultats->NumeroRelation(essai.LienE, essai.Eleve1), r);
  EXPECT_EQ(essai.Resultats->NumeroRelation(essai.LienH, essai.Eleve1), 0u);
}

TEST(TableTrv_RelationEvaluationEleve, Finders) {
  TResultatsEssai essai;
  TXiRelationEvaluationEleve& resultats = *essai.Resultats;
  const uint32_t b = essai.CreerResultat(essai.LienE, essai.Eleve2, essai.Acquis);
  const uint32_t a = essai.CreerResultat(essai.LienE, essai.Eleve1);
  const uint32_t h = essai.CreerResultat(essai.LienH, essai.Eleve1, essai.Acquis);
  EXPECT_EQ(TexteNumerosEvaluations(resultats.NumerosRelationsDEleve(essai.Eleve1)), TexteNumerosEvaluations({a, h}));
  EXPECT_EQ(TexteNumerosEvaluations(resultats.NumerosRelationsDeRelationEvaluation(essai.LienE)),
            TexteNumerosEvaluations({a, b}));
  EXPECT_EQ(TexteNumerosEvaluations(resultats.NumerosRelationsDeNiveauDAcquisition(essai.Acquis)),
            TexteNumerosEvaluations({b, h}));
  EXPECT_EQ(TexteNumerosEvaluations(resultats.NumerosElevesDeRelationEvaluation(essai.LienE)),
            TexteNumerosEvaluations({essai.Eleve1, essai.Eleve2}));
  EXPECT_EQ(TexteNumerosEvaluations(resultats.EnsembleElevesDeRelationEvaluation(essai.LienE)),
            TexteNumerosEvaluations({essai.Eleve1, essai.Eleve2}));
  EXPECT_EQ(resultats.NumerosElevesDeRelationEvaluation(essai.LienH2).Count(), 0);
  EXPECT_EQ(resultats.NumeroEleveDeRelation(b), essai.Eleve2);
  EXPECT_EQ(resultats.NumeroEleveDeRelation(99), 0u);
}

TEST(TableTrv_RelationEvaluationEleve, LiensHistoriquesDEleve) {
  TResultatsEssai essai;
  TXiRelationEvaluationEleve& resultats = *essai.Resultats;
  essai.CreerResultat(essai.LienE, essai.Eleve1);    // current year: left out
  essai.CreerResultat(essai.LienH, essai.Eleve1);
  essai.CreerResultat(essai.LienH2, essai.Eleve2);   // another pupil
  essai.CreerResultat(essai.LienHC, essai.Eleve1);
  EXPECT_EQ(TexteNumerosEvaluations(resultats.NumerosRelationsHistoriquesDEleveEtSousItem(essai.Eleve1, essai.SousItem)),
            TexteNumerosEvaluations({essai.LienH}));
  EXPECT_EQ(TexteNumerosEvaluations(resultats.NumerosRelationsHistoriquesDEleveEtSousItem(essai.Eleve2, essai.SousItem)),
            TexteNumerosEvaluations({essai.LienH2}));
  EXPECT_EQ(
      TexteNumerosEvaluations(resultats.NumerosRelationsHistoriquesDEleveEtCompetence(essai.Eleve1, essai.Competence)),
      TexteNumerosEvaluations({essai.LienHC}));
  EXPECT_EQ(resultats.NumerosRelationsHistoriquesDEleveEtCompetence(essai.Eleve2, essai.Competence).Count(), 0);
}

}  // namespace TableTrv_RelationEvaluationEleveTest
