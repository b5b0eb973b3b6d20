// The pupils' results per pillar element: the unique key of pupil, element
// and validation, the references, and the finders by pupil, element,
// validation and acquisition level.
#include "tables/marks/TableTrv_RelationEleveElementPilier.h"

#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/reference/tests/TexteNumerosEssai.h"
#include "tables/teaching/tests/ResultatsElevesEssai.h"

namespace TableTrv_RelationEleveElementPilierTest {

TEST(TableTrv_RelationEleveElementPilier, CleUniqueEtReferences) {
  TResultatsElevesEssai essai;
  const uint32_t r = essai.CreerResultatElement(essai.Eleve, essai.Element, essai.Validation, essai.Niveau);
  EXPECT_NE(r, 0u);
  EXPECT_THROW(essai.CreerResultatElement(essai.Eleve, essai.Element, essai.Validation), EExceptionCreationImpossible);
  EXPECT_THROW(essai.CreerResultatElement(0, essai.Element, essai.Validation), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.CreerResultatElement(essai.Eleve, 0, essai.Validation), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.CreerResultatElement(essai.Eleve, essai.Element, 0), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.CreerResultatElement(essai.Eleve, 999, essai.Validation), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.CreerResultatElement(essai.Eleve, essai.Element, 999), EExceptionReferencementInvalide);
  const uint32_t autreValidation = essai.CE.CreerValidation(essai.Eleve, essai.CE.PilierMaths, essai.CE.P4);
  EXPECT_THROW(essai.CreerResultatElement(essai.Eleve, essai.Element, autreValidation, 999),
               EExceptionReferencementInvalide);
  // No acquisition level is allowed.
  EXPECT_NE(essai.CreerResultatElement(essai.Eleve, essai.Element, autreValidation, 0), 0u);
  // What a result points to cannot be deleted.
  EXPECT_THROW(essai.CE.Services.Eleves->Supprimer(essai.Eleve), EExceptionReferencementArticleSurSuppression);
  EXPECT_THROW(essai.CE.Competences.Elements->Supprimer(essai.Element), EExceptionReferencementArticleSurSuppression);
  EXPECT_THROW(essai.CE.Validations->Supprimer(essai.Validation), EExceptionReferencementArticleSurSuppression);
  EXPECT_THROW(essai.CE.Competences.Niveaux->Supprimer(essai.Niveau), EExceptionReferencementArticleSurSuppression);

  TypeRelationEleveElementPilier vide;
  vide.NumeroEleve = 3;
  vide.Observation = u"x";
  vide.Date = 12.5;
  essai.ResultatsElements->InitialiserArticle(vide);
  EXPECT_EQ(vide.NumeroEleve, 0u);
  EXPECT_EQ(vide.Observation, u"");
  EXPECT_EQ(vide.Date, 0.0);
}

TEST(TableTrv_RelationEleveElementPilier, Recherches) {
  TResultatsElevesEssai essai;
  const uint32_t autreEleve = essai.CE.Services.CreerEleve(u"Martin");
  const uint32_t element2 = essai.CE.Competences.CreerElement(essai.CE.PilierMaths, essai.CE.P3, 2, u"Géométrie");
  const uint32_t validationP4 = essai.CE.CreerValidation(essai.Eleve, essai.CE.PilierMaths, essai.CE.P4);
  const uint32_t validationAutre = essai.CE.CreerValidation(autreEleve, essai.CE.PilierMaths, essai.CE.P3);
  const uint32_t validationVide = essai.CE.CreerValidation(autreEleve, essai.CE.PilierMaths, essai.CE.P4);
  // Created out of key order.
  const uint32_t e2v = essai.CreerResultatElement(essai.Eleve, element2, essai.Validation, essai.Niveau);
  const uint32_t e1p4 = essai.CreerResultatElement(essai.Eleve, essai.Element, validationP4);
  const uint32_t e1v = essai.CreerResultatElement(essai.Eleve, essai.Element, essai.Validation, essai.Niveau);
  const uint32_t autre = essai.CreerResultatElement(autreEleve, essai.Element, validationAutre);

  EXPECT_EQ(essai.ResultatsElements->NumeroRelation(essai.Eleve, essai.Element, essai.Validation), e1v);
  EXPECT_EQ(essai.ResultatsElements->NumeroRelation(essai.Eleve, essai.Element, validationP4), e1p4);
  EXPECT_EQ(essai.ResultatsElements->NumeroRelation(essai.Eleve, element2, validationP4), 0u);
  // By element, then validation.
  EXPECT_EQ(TexteNumerosEssai(essai.ResultatsElements->NumerosRelationsDEleve(essai.Eleve)),
            TexteNumerosEssai({e1v, e1p4, e2v}));
  EXPECT_EQ(TexteNumerosEssai(essai.ResultatsElements->NumerosRelationsDElement(essai.Element)),
            TexteNumerosEssai({e1p4, e1v, autre}));
  // Under a validation: by element, then pupil.
  EXPECT_EQ(TexteNumerosEssai(essai.ResultatsElements->NumerosRelationsDeRelationPilier(essai.Validation)),
            TexteNumerosEssai({e1v, e2v}));
  EXPECT_EQ(essai.ResultatsElements->NumerosRelationsDeRelationPilier(validationVide).Count(), 0);
  EXPECT_EQ(TexteNumerosEssai(essai.ResultatsElements->NumerosRelationsDeNiveauDAcquisition(essai.Niveau)),
            TexteNumerosEssai({e2v, e1v}));
  EXPECT_EQ(TexteNumerosEssai(essai.ResultatsElements->NumerosRelationsDeNiveauDAcquisition(0)),
            TexteNumerosEssai({e1p4, autre}));
  EXPECT_EQ(essai.ResultatsElements->NumerosRelationsDEleve(999).Count(), 0);
}

}  // namespace TableTrv_RelationEleveElementPilierTest
