// The pupils' results per sub-item: the unique key of pupil, sub-item and
// validation, the references (the individual by its kind) and the finders.
#include "tables/marks/TableTrv_RelationEleveSousItem.h"

#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/reference/tests/TexteNumerosEssai.h"
#include "tables/teaching/tests/ResultatsElevesEssai.h"

namespace TableTrv_RelationEleveSousItemTest {

TEST(TableTrv_RelationEleveSousItem, CleUniqueEtReferences) {
  TResultatsElevesEssai essai;
  TypeRelationEleveSousItem resultat;
  resultat.GenreIndividu = tGI_Personnel;
  resultat.NumeroIndividu = 2;
  essai.ResultatsSousItems->InitialiserArticle(resultat);
  EXPECT_EQ(resultat.GenreIndividu, tGI_Administratif);
  EXPECT_EQ(resultat.NumeroIndividu, 0u);

  const uint32_t r = essai.CreerResultatSousItem(essai.Eleve, essai.SousItem, essai.Validation, essai.Niveau);
  EXPECT_NE(r, 0u);
  EXPECT_THROW(essai.CreerResultatSousItem(essai.Eleve, essai.SousItem, essai.Validation),
               EExceptionCreationImpossible);
  const uint32_t validationP4 = essai.CE.CreerValidation(essai.Eleve, essai.CE.PilierMaths, essai.CE.P4);
  EXPECT_THROW(essai.CreerResultatSousItem(0, essai.SousItem, validationP4), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.CreerResultatSousItem(essai.Eleve, 0, validationP4), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.CreerResultatSousItem(essai.Eleve, essai.SousItem, 0), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.CreerResultatSousItem(essai.Eleve, essai.SousItem, validationP4, 999),
               EExceptionReferencementInvalide);
  EXPECT_THROW(essai.CreerResultatSousItem(essai.Eleve, essai.SousItem, validationP4, 0, tGI_Personnel, 999),
               EExceptionReferencementInvalide);
  EXPECT_THROW(essai.CE.Competences.SousItems->Supprimer(essai.SousItem),
               EExceptionReferencementArticleSurSuppression);
}

TEST(TableTrv_RelationEleveSousItem, IndividuParGenre) {
  TResultatsElevesEssai essai;
  const uint32_t professeur = essai.CE.Services.CreerProfesseur(u"Dupont");
  const uint32_t personnel = essai.CreerPersonnel(u"Leroy");
  ASSERT_EQ(professeur, personnel);
  const uint32_t sousItem2 = essai.CE.Competences.CreerSousItem(essai.Competence, 2, u"Mesure", u"S2");
  const uint32_t rPersonnel =
      essai.CreerResultatSousItem(essai.Eleve, essai.SousItem, essai.Validation, 0, tGI_Personnel, personnel);
  const uint32_t rProfesseur =
      essai.CreerResultatSousItem(essai.Eleve, sousItem2, essai.Validation, essai.Niveau, tGI_Professeur, professeur);
  // The staff member of the same number is another individual.
  EXPECT_EQ(TexteNumerosEssai(essai.ResultatsSousItems->NumerosRelationsDIndividu(professeur, tGI_Professeur)),
            TexteNumerosEssai({rProfesseur}));
  EXPECT_EQ(TexteNumerosEssai(essai.ResultatsSousItems->NumerosRelationsDIndividu(personnel, tGI_Personnel)),
            TexteNumerosEssai({rPersonnel}));
  EXPECT_THROW(essai.Personnels->Supprimer(personnel), EExceptionReferencementArticleSurSuppression);
}

TEST(TableTrv_RelationEleveSousItem, Recherches) {
  TResultatsElevesEssai essai;
  const uint32_t autreEleve = essai.CE.Services.CreerEleve(u"Martin");
  const uint32_t validationAutre = essai.CE.CreerValidation(autreEleve, essai.CE.PilierMaths, essai.CE.P3);
  const uint32_t validationP4 = essai.CE.CreerValidation(essai.Eleve, essai.CE.PilierMaths, essai.CE.P4);
  const uint32_t sousItem2 = essai.CE.Competences.CreerSousItem(essai.Competence, 2, u"Mesure", u"S2");
  const uint32_t s2 = essai.CreerResultatSousItem(essai.Eleve, sousItem2, essai.Validation);
  const uint32_t s1p4 = essai.CreerResultatSousItem(essai.Eleve, essai.SousItem, validationP4, essai.Niveau);
  const uint32_t s1 = essai.CreerResultatSousItem(essai.Eleve, essai.SousItem, essai.Validation);
  const uint32_t autre = essai.CreerResultatSousItem(autreEleve, essai.SousItem, validationAutre, essai.Niveau);

  EXPECT_EQ(essai.ResultatsSousItems->NumeroRelation(essai.Eleve, essai.SousItem, validationP4), s1p4);
  EXPECT_EQ(essai.ResultatsSousItems->NumeroRelation(autreEleve, sousItem2, validationAutre), 0u);
  // By sub-item, then validation.
  EXPECT_EQ(TexteNumerosEssai(essai.ResultatsSousItems->NumerosRelationsDEleve(essai.Eleve)),
            TexteNumerosEssai({s1, s1p4, s2}));
  EXPECT_EQ(TexteNumerosEssai(essai.ResultatsSousItems->NumerosRelationsDeSousItem(essai.SousItem)),
            TexteNumerosEssai({s1p4, s1, autre}));
  EXPECT_EQ(TexteNumerosEssai(essai.ResultatsSousItems->NumerosRelationsDeRelationPilier(essai.Validation)),
            TexteNumerosEssai({s1, s2}));
  EXPECT_EQ(TexteNumerosEssai(essai.ResultatsSousItems->NumerosRelationsDeNiveauDAcquisition(essai.Niveau)),
            TexteNumerosEssai({s1p4, autre}));
  EXPECT_EQ(essai.ResultatsSousItems->NumerosRelationsDeSousItem(999).Count(), 0);
}

}  // namespace TableTrv_RelationEleveSousItemTest
