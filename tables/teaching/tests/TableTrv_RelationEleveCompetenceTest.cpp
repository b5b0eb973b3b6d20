// The pupils' results per competence: the defaults, the unique key of
// pupil, competence and validation, the references (the individual by its
// kind) and the finders.
#include "tables/marks/TableTrv_RelationEleveCompetence.h"

#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/reference/tests/TexteNumerosEssai.h"
#include "tables/teaching/tests/ResultatsElevesEssai.h"

namespace TableTrv_RelationEleveCompetenceTest {

TEST(TableTrv_RelationEleveCompetence, DefautsEtReferences) {
  TResultatsElevesEssai essai;
  TypeRelationEleveCompetence resultat;
  resultat.Importee = true;
  resultat.GenreIndividu = tGI_Professeur;
  resultat.NumeroIndividu = 4;
  resultat.DateEvaluation = 3;
  essai.ResultatsCompetences->InitialiserArticle(resultat);
  EXPECT_FALSE(resultat.Importee);
  EXPECT_EQ(resultat.GenreIndividu, tGI_Administratif);
  EXPECT_EQ(resultat.NumeroIndividu, 0u);
  EXPECT_EQ(resultat.DateEvaluation, 0.0);

  const uint32_t professeur = essai.CE.Services.CreerProfesseur(u"Dupont");
  // An individual that does not exist is refused; none is accepted.
  EXPECT_THROW(essai.CreerResultatCompetence(essai.Eleve, essai.Competence, essai.Validation, 0, tGI_Professeur, 999),
               EExceptionReferencementInvalide);
  const uint32_t sansIndividu =
      essai.CreerResultatCompetence(essai.Eleve, essai.Competence, essai.Validation, 0, tGI_Professeur, 0);
  EXPECT_NE(sansIndividu, 0u);
  EXPECT_THROW(essai.CreerResultatCompetence(essai.Eleve, essai.Competence, essai.Validation, 0, tGI_Professeur,
                                             professeur),
               EExceptionCreationImpossible);
  const uint32_t validationP4 = essai.CE.CreerValidation(essai.Eleve, essai.CE.PilierMaths, essai.CE.P4);
  const uint32_t avecProfesseur = essai.CreerResultatCompetence(essai.Eleve, essai.Competence, validationP4,
                                                                essai.Niveau, tGI_Professeur, professeur);
  EXPECT_NE(avecProfesseur, 0u);
  EXPECT_THROW(essai.CreerResultatCompetence(0, essai.Competence, validationP4), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.CreerResultatCompetence(essai.Eleve, 0, validationP4), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.CreerResultatCompetence(essai.Eleve, essai.Competence, 0), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.CE.Services.Professeurs->Supprimer(professeur), EExceptionReferencementArticleSurSuppression);
  EXPECT_THROW(essai.CE.Competences.Competences->Supprimer(essai.Competence),
               EExceptionReferencementArticleSurSuppression);
}

TEST(TableTrv_RelationEleveCompetence, MemeCompetenceSousDeuxValidations) {
  TResultatsElevesEssai essai;
  const uint32_t classe = essai.CE.Services.CreerClasse(u"3A");
  const uint32_t anglais = essai.CE.CreerServiceLangue(classe, 0, u"ANGLAIS");
  const uint32_t espagnol = essai.CE.CreerServiceLangue(classe, 0, u"ESPAGNOL");
  const uint32_t vAnglais = essai.CE.CreerValidation(essai.Eleve, essai.CE.PilierLVE, essai.CE.P3, anglais);
  const uint32_t vEspagnol = essai.CE.CreerValidation(essai.Eleve, essai.CE.PilierLVE, essai.CE.P3, espagnol);
  const uint32_t elementLVE = essai.CE.Competences.CreerElement(essai.CE.PilierLVE, essai.CE.P3, 1, u"Oral");
  const uint32_t competence = essai.CE.Competences.CreerCompetence(elementLVE, 1, u"L1");
  const uint32_t rEspagnol = essai.CreerResultatCompetence(essai.Eleve, competence, vEspagnol);
  const uint32_t rAnglais = essai.CreerResultatCompetence(essai.Eleve, competence, vAnglais, essai.Niveau);

  EXPECT_EQ(essai.ResultatsCompetences->NumeroRelation(essai.Eleve, competence, vAnglais), rAnglais);
  EXPECT_EQ(essai.ResultatsCompetences->NumeroRelation(essai.Eleve, competence, vEspagnol), rEspagnol);
  EXPECT_EQ(essai.ResultatsCompetences->NumeroRelation(essai.Eleve, competence, essai.Validation), 0u);
  // By competence, then validation.
  EXPECT_EQ(TexteNumerosEssai(essai.ResultatsCompetences->NumerosRelationsDEleve(essai.Eleve)),
            TexteNumerosEssai({rAnglais, rEspagnol}));
  EXPECT_EQ(TexteNumerosEssai(essai.ResultatsCompetences->NumerosRelationsDeRelationPilier(vEspagnol)),
            TexteNumerosEssai({rEspagnol}));
  EXPECT_EQ(essai.ResultatsCompetences->NumerosRelationsDeRelationPilier(essai.Validation).Count(), 0);
  EXPECT_EQ(TexteNumerosEssai(essai.ResultatsCompetences->NumerosRelationsDeNiveauDAcquisition(essai.Niveau)),
            TexteNumerosEssai({rAnglais}));
}

TEST(TableTrv_RelationEleveCompetence, RecherchesParCompetenceEtIndividu) {
  TResultatsElevesEssai essai;
  const uint32_t autreEleve = essai.CE.Services.CreerEleve(u"Martin");
  const uint32_t validationAutre = essai.CE.CreerValidation(autreEleve, essai.CE.PilierMaths, essai.CE.P3);
  const uint32_t professeur = essai.CE.Services.CreerProfesseur(u"Dupont");
  const uint32_t personnel = essai.CreerPersonnel(u"Leroy");
  const uint32_t ancien = essai.CreerProfesseurHistorique(u"Ancien");
  ASSERT_EQ(professeur, personnel);
  const uint32_t rAutre = essai.CreerResultatCompetence(autreEleve, essai.Competence, validationAutre, 0,
                                                        tGI_Professeur, professeur);
  const uint32_t rEleve = essai.CreerResultatCompetence(essai.Eleve, essai.Competence, essai.Validation, 0,
                                                        tGI_Personnel, personnel);
  const uint32_t competence2 = essai.CE.Competences.CreerCompetence(essai.Element, 2, u"C2");
  const uint32_t rAncien = essai.CreerResultatCompetence(essai.Eleve, competence2, essai.Validation, 0,
                                                         tGI_ProfesseurHistorique, ancien);
  // By pupil.
  EXPECT_EQ(TexteNumerosEssai(essai.ResultatsCompetences->NumerosRelationsDeCompetence(essai.Competence)),
            TexteNumerosEssai({rEleve, rAutre}));
  EXPECT_EQ(TexteNumerosEssai(essai.ResultatsCompetences->NumerosRelationsDIndividu(professeur, tGI_Professeur)),
            TexteNumerosEssai({rAutre}));
  EXPECT_EQ(TexteNumerosEssai(essai.ResultatsCompetences->NumerosRelationsDIndividu(personnel, tGI_Personnel)),
            TexteNumerosEssai({rEleve}));
  EXPECT_EQ(
      TexteNumerosEssai(essai.ResultatsCompetences->NumerosRelationsDIndividu(ancien, tGI_ProfesseurHistorique)),
      TexteNumerosEssai({rAncien}));
  EXPECT_EQ(essai.ResultatsCompetences->NumerosRelationsDIndividu(ancien, tGI_Inspecteur).Count(), 0);
}

}  // namespace TableTrv_RelationEleveCompetenceTest
