// The links of evaluations to competences and sub-items: references by
// kind, the unique key, the finders by evaluation, sub-item and competence,
// the field readers, pillars and levels, and the links of a class.
#include "tables/marks/TableTrv_RelationEvaluationSousItem.h"

#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/teaching/tests/EvaluationsEssai.h"

namespace TableTrv_RelationEvaluationSousItemTest {

namespace {

struct TLiensEssai : TEvaluationsEssai {
  TLiensEssai() {
    Math = BC.CreerPilier(cCodePilierMATH, 1);
    Langue = BC.CreerPilier(u"LANGUE", 2);
    P2 = BC.CreerPalier(u"P2", 2);
    P3 = BC.CreerPalier(u"P3", 3);
    Element1 = BC.CreerElement(Math, P3, 1);
    Element2 = BC.CreerElement(Langue, P2, 1);
    Competence1 = BC.CreerCompetence(Element1, 1, u"C1");
    Competence2 = BC.CreerCompetence(Element1, 2, u"C2");
    Competence3 = BC.CreerCompetence(Element2, 1, u"C3");
    SousItem1 = BC.CreerSousItem(Competence1, 1, u"S1", u"S1");
    SousItem2 = BC.CreerSousItem(Competence2, 1, u"S2", u"S2");
    SousItemLibre = BC.CreerSousItem(0, 1, u"Libre", u"S9");
    C1 = SP.CreerClasse(u"6A");
    C2 = SP.CreerClasse(u"6B");
    Prof = SP.CreerProfesseur(u"DUPONT");
    Maths = SP.CreerMatiere(u"MATHS");
    Francais = SP.CreerMatiere(u"FRANC");
    Niveau = SP.CreerNiveau(u"6EME", TypeOrigineCreationNiveau{});
    MathsC1 = SP.CreerService(GS_Matiere, Maths, C1, 0, Prof);
    FrancaisC1 = SP.CreerService(GS_Matiere, Francais, C1, 0, Prof);
    MathsC2 = SP.CreerService(GS_Matiere, Maths, C2, 0, Prof);
    E1 = CreerEvaluationDeService(u"E1", MathsC1, Prof);
    E2 = CreerEvaluationDeService(u"E2", FrancaisC1, Prof);
    E3 = CreerEvaluationDeService(u"E3", MathsC2, Prof);
    H1 = CreerEvaluationHistorique(u"H1", tGI_Professeur, Prof, Maths, Niveau);
  }
  uint32_t Math, Langue, P2, P3, Element1, Element2, Competence1, Competence2, Competence3;
  uint32_t SousItem1, SousItem2, SousItemLibre, C1, C2, Prof, Maths, Francais, Niveau;
  uint32_t MathsC1, FrancaisC1, MathsC2, E1, E2, E3, H1;
};

}  // namespace

TEST(TableTrv_RelationEvaluationSousItem, ReferencesEtCleUnique) {
  TLiensEssai essai;
  TypeRelationEvaluationSousItem nouveau;
  essai.Liens->InitialiserArticle(nouveau);
  EXPECT_EQ(nouveau.GenreEvaluation, tGE_Evaluation);
  const uint32_t l = essai.CreerLien(tGE_Evaluation, essai.E1, essai.SousItem1, 0);
  EXPECT_NE(essai.CreerLien(tGE_EvaluationHistorique, essai.H1, essai.SousItem1, 0),
            0u);
  EXPECT_THROW(essai.CreerLien(tGE_Evaluation, essai.E1, essai.SousItem1, 0), EExceptionCreationImpossible);
  EXPECT_THROW(essai.CreerLien(tGE_Evaluation, 0, essai.SousItem1, 0), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.CreerLien(tGE_EvaluationHistorique, 99, essai.SousItem1, 0), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.CreerLien(tGE_Evaluation, essai.E1, 99, 0), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.CreerLien(tGE_Evaluation, essai.E1, 0, 99), EExceptionReferencementInvalide);
  // The evaluation, the sub-item still linked cannot go.
  EXPECT_THROW(essai.Evaluations->Supprimer(essai.E1), EExceptionReferencementArticleSurSuppression);
  EXPECT_THROW(essai.EvaluationsHistoriques->Supprimer(essai.H1), EExceptionReferencementArticleSurSuppression);
  EXPECT_EQ(essai.Liens->NumeroRelation(tGE_Evaluation, essai.E1, essai.SousItem1, 0), l);
  EXPECT_EQ(essai.Liens->NumeroRelation(tGE_Evaluation, essai.E1, 0, essai.SousItem1), 0u);
}

TEST(TableTrv_RelationEvaluationSousItem, FindersEtLecteurs) {
  TLiensEssai essai;
  TXiRelationEvaluationSousItem& liens = *essai.Liens;
  const uint32_t s2 = essai.CreerLien(tGE_Evaluation, essai.E1, essai.SousItem2, 0);
  const uint32_t c2 = essai.CreerLien(tGE_Evaluation, essai.E1, 0, essai.Competence2);
  const uint32_t s1 = essai.CreerLien(tGE_Evaluation, essai.E1, essai.SousItem1, 0);
  const uint32_t c1 = essai.CreerLien(tGE_Evaluation, essai.E1, 0, essai.Competence1);
  const uint32_t h1 = essai.CreerLien(tGE_EvaluationHistorique, essai.H1, essai.SousItem1, 0);
  const uint32_t hc = essai.CreerLien(tGE_EvaluationHistorique, essai.H1, 0, essai.Competence1);
  const uint32_t e2 = essai.CreerLien(tGE_Evaluation, essai.E2, essai.SousItem1, 0);
  // Competence links by competence, then sub-item links by sub-item.
  EXPECT_EQ(TexteNumerosEvaluations(liens.NumerosRelationsDEvaluation(essai.E1, tGE_Evaluation)),
            TexteNumerosEvaluations({c1, c2, s1, s2}));
  EXPECT_EQ(TexteNumerosEvaluations(liens.NumerosRelationsDEvaluation(essai.H1, tGE_EvaluationHistorique)),
            TexteNumerosEvaluations({hc, h1}));
  EXPECT_EQ(liens.NumerosRelationsDEvaluation(essai.E3, tGE_Evaluation).Count(), 0);
  EXPECT_EQ(TexteNumerosEvaluations(liens.NumerosRelationsDeSousItem(essai.SousItem1)),
            TexteNumerosEvaluations({s1, e2, h1}));
  EXPECT_EQ(TexteNumerosEvaluations(liens.NumerosRelationsDeCompetence(essai.Competence1)),
            TexteNumerosEvaluations({c1, hc}));
  EXPECT_EQ(TexteNumerosEvaluations(liens.NumerosRelationsDeSousItemEtGenre(tGE_Evaluation, essai.SousItem1)),
            TexteNumerosEvaluations({s1, e2}));
  EXPECT_EQ(
      TexteNumerosEvaluations(liens.NumerosRelationsDeCompetenceEtGenre(tGE_EvaluationHistorique, essai.Competence1)),
      TexteNumerosEvaluations({hc}));
  EXPECT_EQ(TexteNumerosEvaluations(liens.NumerosRelationsDeSousItemsEtGenre(
                tGE_Evaluation, TCardinalDynArray{essai.SousItem2, essai.SousItem1, essai.SousItemLibre})),
            TexteNumerosEvaluations({s2, s1, e2}));
  EXPECT_EQ(TexteNumerosEvaluations(liens.NumerosRelationsDeCompetencesEtGenre(
                tGE_Evaluation, TCardinalDynArray{essai.Competence2, essai.Competence1})),
            TexteNumerosEvaluations({c2, c1}));
  // Field readers.
  EXPECT_EQ(liens.GenreEvaluationDeRelation(h1), tGE_EvaluationHistorique);
  EXPECT_EQ(liens.NumeroEvaluationDeRelation(h1), essai.H1);
  EXPECT_EQ(liens.GenreEvaluationDeRelation(99), tGE_Evaluation);
  EXPECT_EQ(liens.NumeroEvaluationDeRelation(99), 0u);
  TypeGenreEvaluation genre = tGE_Evaluation;
  uint32_t evaluation = 0;
  EXPECT_TRUE(liens.GetEvaluationDeRelation(h1, genre, evaluation));
  EXPECT_EQ(genre, tGE_EvaluationHistorique);
  EXPECT_EQ(evaluation, essai.H1);
  EXPECT_FALSE(liens.GetEvaluationDeRelation(99, genre, evaluation));
  EXPECT_EQ(genre, tGE_Evaluation);
  EXPECT_EQ(evaluation, 0u);
  // Each evaluation of the kind once, in link order; missing links skipped.
  TypeListeCardinal l;
  for (uint32_t n : {e2, h1, s1, c2, 99u}) l.Ajouter(n);
  EXPECT_EQ(TexteNumerosEvaluations(liens.NumerosEvaluationsDeRelations(tGE_Evaluation, l)),
            TexteNumerosEvaluations({essai.E2, essai.E1}));
  EXPECT_EQ(TexteNumerosEvaluations(liens.NumerosEvaluationsDeRelations(tGE_EvaluationHistorique, l)),
            TexteNumerosEvaluations({essai.H1}));
}

TEST(TableTrv_RelationEvaluationSousItem, PiliersEtPaliers) {
  TLiensEssai essai;
  TXiRelationEvaluationSousItem& liens = *essai.Liens;
  const uint32_t s1 = essai.CreerLien(tGE_Evaluation, essai.E1, essai.SousItem1, 0);
  const uint32_t c3 = essai.CreerLien(tGE_Evaluation, essai.E1, 0, essai.Competence3);
  const uint32_t c1 = essai.CreerLien(tGE_Evaluation, essai.E1, 0, essai.Competence1);
  const uint32_t libre = essai.CreerLien(tGE_Evaluation, essai.E2, essai.SousItemLibre, 0);
  EXPECT_EQ(liens.NumeroPilierDeRelation(s1), essai.Math);
  EXPECT_EQ(liens.NumeroPilierDeRelation(c3), essai.Langue);
  EXPECT_EQ(liens.NumeroPilierDeRelation(libre), 0u);
  EXPECT_EQ(liens.NumeroPilierDeRelation(0), 0u);
  EXPECT_EQ(liens.NumeroPilierDeRelation(99), 0u);
  EXPECT_EQ(liens.NumeroPalierDeRelation(s1), essai.P3);
  EXPECT_EQ(liens.NumeroPalierDeRelation(c3), essai.P2);
  EXPECT_EQ(liens.NumeroPalierDeRelation(libre), 0u);
  EXPECT_EQ(liens.NumeroPalierDeRelation(0), 0u);
  // Link order: c1 (Math), c3 (Langue), s1 (Math again, left out).
  EXPECT_EQ(TexteNumerosEvaluations(liens.NumerosPiliersDEvaluation(tGE_Evaluation, essai.E1)),
            TexteNumerosEvaluations({essai.Math, essai.Langue}));
  EXPECT_EQ(liens.NumerosPiliersDEvaluation(tGE_Evaluation, essai.E2).Count(), 0);
  EXPECT_EQ(liens.NumeroPalierDEvaluation(tGE_Evaluation, essai.E1), essai.P3);
  EXPECT_EQ(liens.NumeroPalierDEvaluation(tGE_Evaluation, essai.E3), 0u);  // no link
  EXPECT_TRUE(liens.EvaluationAvecPalier(tGE_Evaluation, essai.E1, essai.P2));
  EXPECT_TRUE(liens.EvaluationAvecPalier(tGE_Evaluation, essai.E1, essai.P3));
  EXPECT_FALSE(liens.EvaluationAvecPalier(tGE_Evaluation, essai.E3, essai.P3));
  (void)c1;
}

TEST(TableTrv_RelationEvaluationSousItem, LiensDeClassePilierPalier) {
  TLiensEssai essai;
  TXiRelationEvaluationSousItem& liens = *essai.Liens;
  const uint32_t e2s2 = essai.CreerLien(tGE_Evaluation, essai.E2, essai.SousItem2, 0);
  const uint32_t e1s2 = essai.CreerLien(tGE_Evaluation, essai.E1, essai.SousItem2, 0);
  const uint32_t e1s1 = essai.CreerLien(tGE_Evaluation, essai.E1, essai.SousItem1, 0);
  const uint32_t e2c1 = essai.CreerLien(tGE_Evaluation, essai.E2, 0, essai.Competence1);
  const uint32_t e1c3 = essai.CreerLien(tGE_Evaluation, essai.E1, 0, essai.Competence3);  // another pillar
  essai.CreerLien(tGE_Evaluation, essai.E3, essai.SousItem1, 0);                          // another class
  essai.CreerLien(tGE_EvaluationHistorique, essai.H1, essai.SousItem1, 0);                // former year
  // The class's evaluations in service order.
  const TypeListeCardinal evaluations = essai.Evaluations->NumerosEvaluationsDeClasse(essai.C1);
  ASSERT_EQ(evaluations.Count(), 2);
  const uint32_t premiere = evaluations.Element(0);
  TypeListeCardinal attendu;
  // Sub-item after sub-item, evaluation after evaluation, then competences.
  attendu.Ajouter(e1s1);
  for (uint32_t e : {premiere, premiere == essai.E1 ? essai.E2 : essai.E1})
    attendu.Ajouter(e == essai.E1 ? e1s2 : e2s2);
  attendu.Ajouter(e2c1);
  EXPECT_EQ(TexteNumerosEvaluations(liens.NumerosRelationsDeClassePilierPalier(essai.C1, essai.Math, essai.P3)),
            TexteNumerosEvaluations(attendu));
  EXPECT_EQ(TexteNumerosEvaluations(liens.NumerosRelationsDeClassePilierPalier(essai.C1, essai.Langue, essai.P2)),
            TexteNumerosEvaluations({e1c3}));
  EXPECT_EQ(liens.NumerosRelationsDeClassePilierPalier(essai.C1, essai.Math, essai.P2).Count(), 0);
  EXPECT_EQ(liens.NumerosRelationsDeClassePilierPalier(99, essai.Math, essai.P3).Count(), 0);
}

}  // namespace TableTrv_RelationEvaluationSousItemTest
