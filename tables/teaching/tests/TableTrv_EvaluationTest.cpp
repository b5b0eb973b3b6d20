// The current year's evaluations: new-row defaults and GUID uniqueness, the
// references by kind, the finders by service, owner, resource, subject and
// class, the field readers and the owner tests.
#include "tables/marks/TableTrv_Evaluation.h"

#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/teaching/tests/EvaluationsEssai.h"

namespace TableTrv_EvaluationTest {

using R = TypeGenreRessource;

namespace {

struct TEvaluationsDeServicesEssai : TEvaluationsEssai {
  TEvaluationsDeServicesEssai() {
    C1 = SP.CreerClasse(u"6A");
    C2 = SP.CreerClasse(u"6B");
    G = SP.CreerGroupe(u"LATIN");
    P1 = SP.CreerProfesseur(u"DUPONT");
    P2 = SP.CreerProfesseur(u"MARTIN");
    P3 = SP.CreerProfesseur(u"DURAND");
    Anglais = SP.CreerMatiere(u"ANG");
    Maths = SP.CreerMatiere(u"MATHS");
    Oral = SP.CreerSousMatiere(Anglais, u"Oral");
    AnglaisC1 = SP.CreerService(GS_Matiere, Anglais, C1, 0, P1, 0, true);
    // A subject service that holds sub-services heads its tree.
    SP.ModifierService(AnglaisC1, [](TypeService& AService) { AService.IdentServicePere = AService.Ident; });
    OralC1 = SP.CreerService(GS_SousMatiere, Oral, C1, 0, P2, AnglaisC1);
    MathsC1 = SP.CreerService(GS_Matiere, Maths, C1, 0, P3);
    MathsC2 = SP.CreerService(GS_Matiere, Maths, C2, 0, P3);
    Personnel = CreerPersonnel(u"CPE");
  }
  uint32_t C1, C2, G, P1, P2, P3, Anglais, Maths, Oral, AnglaisC1, OralC1, MathsC1, MathsC2, Personnel;
};

}  // namespace

TEST(TableTrv_Evaluation, ValeursParDefautEtGUID) {
  TEvaluationsDeServicesEssai essai;
  TXiEvaluation& evaluations = *essai.Evaluations;
  TypeEvaluation modele;
  evaluations.InitialiserArticle(modele);
  EXPECT_NE(GUIDToString(modele.IdentifiantGUID), GUIDToString(TGUID{}));
  EXPECT_EQ(modele.GenreIndividu, tGI_Professeur);
  EXPECT_EQ(modele.GenreRessource, R::Classe);
  EXPECT_TRUE(modele.EstExtrait);
  EXPECT_FALSE(modele.Prive);
  EXPECT_EQ(modele.NumeroIndividu, 0u);
  EXPECT_EQ(modele.NumeroService, 0u);
  TypeEvaluation autre;
  evaluations.InitialiserArticle(autre);
  EXPECT_NE(GUIDToString(autre.IdentifiantGUID), GUIDToString(modele.IdentifiantGUID));

  // Two evaluations made from the same model record.
  modele.Libelle = u"Oral 1";
  modele.NumeroService = essai.MathsC1;
  modele.NumeroIndividu = essai.P3;
  TypeEvaluation copie = modele;
  const TGUID guid = modele.IdentifiantGUID;
  const uint32_t a = evaluations.Creer(modele);
  EXPECT_EQ(evaluations.NumeroEvaluationDeGUID(guid), a);
  EXPECT_THROW(evaluations.Creer(copie), EExceptionCreationImpossible);
  evaluations.RendreGUIDUnique(0, copie);
  EXPECT_NE(GUIDToString(copie.IdentifiantGUID), GUIDToString(guid));
  const uint32_t b = evaluations.Creer(copie);
  EXPECT_EQ(evaluations.NumeroEvaluationDeGUID(copie.IdentifiantGUID), b);
  // An evaluation keeps its own, unchanged GUID.
  TypeEvaluation lue;
  evaluations.LireArticle(a, lue);
  evaluations.RendreGUIDUnique(a, lue);
  EXPECT_EQ(GUIDToString(lue.IdentifiantGUID), GUIDToString(guid));
  EXPECT_EQ(evaluations.NumeroEvaluationDeGUID(NouveauGUID()), 0u);
}

TEST(TableTrv_Evaluation, References) {
  TEvaluationsDeServicesEssai essai;
  // The owner may not be 0 nor missing, even though a new row starts at 0.
  EXPECT_THROW(essai.CreerEvaluationDeService(u"E", essai.MathsC1, 0), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.CreerEvaluationDeService(u"E", essai.MathsC1, 99), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.CreerEvaluationDePersonnel(u"E", 99, R::Classe, essai.C1, 0), EExceptionReferencementInvalide);
  // Missing service, subject or resource.
  EXPECT_THROW(essai.CreerEvaluationDeService(u"E", 99, essai.P1), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.CreerEvaluationDePersonnel(u"E", essai.Personnel, R::Classe, essai.C1, 99),
               EExceptionReferencementInvalide);
  EXPECT_THROW(essai.CreerEvaluationDePersonnel(u"E", essai.Personnel, R::Groupe, 99, 0),
               EExceptionReferencementInvalide);
  // 0 is allowed for the service, the subject and the resource.
  const uint32_t e = essai.CreerEvaluationDePersonnel(u"E", essai.Personnel, R::Classe, 0, 0);
  EXPECT_NE(e, 0u);
  const uint32_t f = essai.CreerEvaluationDeService(u"F", essai.MathsC1, essai.P3);
  // Rows an evaluation points to cannot go.
  EXPECT_THROW(essai.SP.Services->Supprimer(essai.MathsC1), EExceptionReferencementArticleSurSuppression);
  EXPECT_THROW(essai.Personnels->Supprimer(essai.Personnel), EExceptionReferencementArticleSurSuppression);
  essai.Evaluations->Supprimer(f);
  EXPECT_FALSE(essai.Evaluations->ArticleExiste(f));
}

TEST(TableTrv_Evaluation, Finders) {
  TEvaluationsDeServicesEssai essai;
  TXiEvaluation& evaluations = *essai.Evaluations;
  const uint32_t b = essai.CreerEvaluationDeService(u"B", essai.MathsC1, essai.P3);
  const uint32_t a = essai.CreerEvaluationDeService(u"A", essai.MathsC1, essai.P3, false);
  const uint32_t c = essai.CreerEvaluationDeService(u"C", essai.MathsC2, essai.P3);
  const uint32_t d = essai.CreerEvaluationDeService(u"D", essai.AnglaisC1, essai.P1);
  const uint32_t p = essai.CreerEvaluationDePersonnel(u"P", essai.Personnel, R::Groupe, essai.G, essai.Maths);
  EXPECT_EQ(TexteNumerosEvaluations(evaluations.NumerosEvaluationsDeService(essai.MathsC1)),
            TexteNumerosEvaluations({a, b}));
  EXPECT_EQ(TexteNumerosEvaluations(evaluations.NumerosEvaluationsDIndividu(essai.P3, tGI_Professeur)),
            TexteNumerosEvaluations({a, b, c}));
  // The staff member has the teacher's number 1 or not: kinds are apart.
  EXPECT_EQ(TexteNumerosEvaluations(evaluations.NumerosEvaluationsDIndividu(essai.Personnel, tGI_Personnel)),
            TexteNumerosEvaluations({p}));
  EXPECT_EQ(TexteNumerosEvaluations(evaluations.NumerosEvaluationsDeRessource(essai.G, R::Groupe)),
            TexteNumerosEvaluations({p}));
  EXPECT_EQ(evaluations.NumerosEvaluationsDeRessource(essai.G, R::Classe).Count(), 0);
  EXPECT_EQ(TexteNumerosEvaluations(evaluations.NumerosEvaluationsDeMatiere(essai.Maths)),
            TexteNumerosEvaluations({p}));
  // Service after service of the class, each by label.
  TypeListeCardinal attendu;
  const TypeListeCardinal services = essai.SP.Services->NumerosServicesDeClasse(essai.C1, true);
  for (int32_t i = 0; i < services.Count(); ++i)
    attendu.AjouterListe(evaluations.NumerosEvaluationsDeService(services.Element(i)));
  EXPECT_EQ(attendu.Count(), 3);
  EXPECT_EQ(TexteNumerosEvaluations(evaluations.NumerosEvaluationsDeClasse(essai.C1)), TexteNumerosEvaluations(attendu));
  EXPECT_EQ(TexteNumerosEvaluations(evaluations.NumerosEvaluationsDeClasse(essai.C2)), TexteNumerosEvaluations({c}));
  EXPECT_EQ(evaluations.NumerosEvaluationsDeClasse(99).Count(), 0);
  (void)d;
}

TEST(TableTrv_Evaluation, LecteursDeChamps) {
  TEvaluationsDeServicesEssai essai;
  TXiEvaluation& evaluations = *essai.Evaluations;
  TypeEvaluation evaluation;
  evaluations.InitialiserArticle(evaluation);
  evaluation.Libelle = u"Dictée";
  evaluation.NumeroService = essai.OralC1;
  evaluation.NumeroIndividu = essai.P2;
  evaluation.DateValidation = 45000.5;
  const uint32_t e = evaluations.Creer(evaluation);
  const uint32_t p = essai.CreerEvaluationDePersonnel(u"P", essai.Personnel, R::Groupe, essai.G, essai.Maths);
  const uint32_t q = essai.CreerEvaluationDePersonnel(u"Q", essai.Personnel, R::Classe, essai.C2, 0);
  EXPECT_EQ(evaluations.NumeroServiceDEvaluation(e), essai.OralC1);
  EXPECT_EQ(evaluations.DateValidationDEvaluation(e), 45000.5);
  EXPECT_EQ(evaluations.GenreIndividuDEvaluation(p), tGI_Personnel);
  EXPECT_EQ(evaluations.NumeroIndividuDEvaluation(e), essai.P2);
  EXPECT_TRUE(evaluations.EstEvaluationDePersonnel(p));
  EXPECT_FALSE(evaluations.EstEvaluationDePersonnel(e));
  // A teacher's evaluation: the class and the subject field of its service.
  EXPECT_EQ(evaluations.NumeroClasseDEvaluation(e), essai.C1);
  EXPECT_EQ(evaluations.NumeroGroupeDEvaluation(e), 0u);
  EXPECT_EQ(evaluations.NumeroMatiereDEvaluation(e), essai.Oral);
  // A staff member's evaluation on a group has no class.
  EXPECT_EQ(evaluations.NumeroClasseDEvaluation(p), 0u);
  EXPECT_EQ(evaluations.NumeroGroupeDEvaluation(p), essai.G);
  EXPECT_EQ(evaluations.NumeroMatiereDEvaluation(p), essai.Maths);
  EXPECT_EQ(evaluations.NumeroClasseDEvaluation(q), essai.C2);
  EXPECT_EQ(evaluations.NumeroGroupeDEvaluation(q), 0u);
  // A missing evaluation.
  EXPECT_EQ(evaluations.NumeroServiceDEvaluation(99), 0u);
  EXPECT_EQ(evaluations.DateValidationDEvaluation(99), 0.0);
  EXPECT_EQ(evaluations.NumeroIndividuDEvaluation(99), 0u);
  EXPECT_FALSE(evaluations.EstEvaluationDePersonnel(99));
  EXPECT_EQ(evaluations.NumeroClasseDEvaluation(99), 0u);
  EXPECT_EQ(evaluations.NumeroGroupeDEvaluation(99), 0u);
  EXPECT_EQ(evaluations.NumeroMatiereDEvaluation(99), 0u);
}

TEST(TableTrv_Evaluation, EstEvaluationDIndividu) {
  TEvaluationsDeServicesEssai essai;
  TXiEvaluation& evaluations = *essai.Evaluations;
  // Owned by the main teacher of a co-taught service.
  const uint32_t e = essai.CreerEvaluationDeService(u"E", essai.AnglaisC1, essai.P1);
  const uint32_t m = essai.CreerEvaluationDeService(u"M", essai.MathsC1, essai.P3);
  const uint32_t p = essai.CreerEvaluationDePersonnel(u"P", essai.Personnel, R::Classe, essai.C1, 0);
  EXPECT_TRUE(evaluations.EstEvaluationDIndividu(e, tGI_Professeur, essai.P1));
  EXPECT_TRUE(evaluations.EstEvaluationDIndividu(e, tGI_Professeur, essai.P2));  // co-teacher
  EXPECT_FALSE(evaluations.EstEvaluationDIndividu(e, tGI_Professeur, essai.P3));
  EXPECT_FALSE(evaluations.EstEvaluationDIndividu(m, tGI_Professeur, essai.P1));
  // A staff member with a teacher's number is not that teacher.
  ASSERT_EQ(essai.Personnel, essai.P1);
  EXPECT_FALSE(evaluations.EstEvaluationDIndividu(e, tGI_Personnel, essai.Personnel));
  EXPECT_TRUE(evaluations.EstEvaluationDIndividu(p, tGI_Personnel, essai.Personnel));
  EXPECT_FALSE(evaluations.EstEvaluationDIndividu(p, tGI_Professeur, essai.P1));
  EXPECT_FALSE(evaluations.EstEvaluationDIndividu(99, tGI_Professeur, essai.P1));
}

}  // namespace TableTrv_EvaluationTest
