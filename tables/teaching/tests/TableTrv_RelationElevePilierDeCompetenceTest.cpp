// The pupils' pillar validations: the unique key and references, the
// finders by pupil, pillar, level, service and acquisition level, the
// language validations and their class services, and the filled-in test.
#include "tables/marks/TableTrv_RelationElevePilierDeCompetence.h"

#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/reference/tests/TexteNumerosEssai.h"
#include "tables/teaching/tests/CompetencesElevesEssai.h"

namespace TableTrv_RelationElevePilierDeCompetenceTest {

TEST(TableTrv_RelationElevePilierDeCompetence, CleUniqueEtReferences) {
  TCompetencesElevesEssai essai;
  const uint32_t eleve = essai.Services.CreerEleve(u"Durand");
  const uint32_t niveau = essai.Competences.CreerNiveau(u"Acquis", 1);
  const uint32_t v = essai.CreerValidation(eleve, essai.PilierMaths, essai.P3, 0, niveau);
  EXPECT_NE(v, 0u);
  EXPECT_THROW(essai.CreerValidation(eleve, essai.PilierMaths, essai.P3), EExceptionCreationImpossible);
  EXPECT_THROW(essai.CreerValidation(0, essai.PilierMaths, essai.P3), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.CreerValidation(eleve, 0, essai.P3), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.CreerValidation(eleve, essai.PilierMaths, 0), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.CreerValidation(eleve, essai.PilierMaths, essai.P4, 999), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.CreerValidation(eleve, essai.PilierMaths, essai.P4, 0, 999), EExceptionReferencementInvalide);
  // What a validation points to cannot be deleted.
  EXPECT_THROW(essai.Services.Eleves->Supprimer(eleve), EExceptionReferencementArticleSurSuppression);
  EXPECT_THROW(essai.Competences.Niveaux->Supprimer(niveau), EExceptionReferencementArticleSurSuppression);
  EXPECT_THROW(essai.Competences.Paliers->Supprimer(essai.P3), EExceptionReferencementArticleSurSuppression);

  TypeRelationElevePilierDeCompetence vide;
  vide.NumeroEleve = 3;
  vide.Observation = u"x";
  essai.Validations->InitialiserArticle(vide);
  EXPECT_EQ(vide.NumeroEleve, 0u);
  EXPECT_EQ(vide.Observation, u"");
  EXPECT_EQ(vide.Date, 0.0);
}

TEST(TableTrv_RelationElevePilierDeCompetence, ValidationsLVEParService) {
  TCompetencesElevesEssai essai;
  const uint32_t eleve = essai.Services.CreerEleve(u"Durand");
  const uint32_t classe = essai.Services.CreerClasse(u"3A");
  const uint32_t groupe = essai.Services.CreerGroupe(u"Latinistes");
  const uint32_t anglais = essai.CreerServiceLangue(classe, 0, u"ANGLAIS");
  const uint32_t espagnol = essai.CreerServiceLangue(classe, 0, u"ESPAGNOL");
  const uint32_t allemand = essai.CreerServiceLangue(0, groupe, u"ALLEMAND");
  const uint32_t vAnglais = essai.CreerValidation(eleve, essai.PilierLVE, essai.P3, anglais);
  const uint32_t vEspagnol = essai.CreerValidation(eleve, essai.PilierLVE, essai.P3, espagnol);
  const uint32_t vAllemand = essai.CreerValidation(eleve, essai.PilierLVE, essai.P3, allemand);
  const uint32_t vSans = essai.CreerValidation(eleve, essai.PilierLVE, essai.P3);
  const uint32_t vP4 = essai.CreerValidation(eleve, essai.PilierLVE, essai.P4, anglais);
  const uint32_t vMaths = essai.CreerValidation(eleve, essai.PilierMaths, essai.P3, anglais);

  EXPECT_EQ(essai.Validations->NumeroRelation(eleve, essai.PilierLVE, essai.P3, anglais), vAnglais);
  EXPECT_EQ(essai.Validations->NumeroRelation(eleve, essai.PilierLVE, essai.P3, espagnol), vEspagnol);
  EXPECT_EQ(essai.Validations->NumeroRelation(eleve, essai.PilierLVE, essai.P4, espagnol), 0u);
  // By service number: no service first.
  EXPECT_EQ(TexteNumerosEssai(essai.Validations->NumerosRelationsLVEDElevePalier(eleve, essai.P3)),
            TexteNumerosEssai({vSans, vAnglais, vEspagnol, vAllemand}));
  // Each class service once; the group's service and no service left out.
  EXPECT_EQ(TexteNumerosEssai(essai.Validations->NumerosServicesLVEDElevePalier(eleve, essai.P3)),
            TexteNumerosEssai({anglais, espagnol}));
  EXPECT_EQ(essai.Validations->NumerosServicesLVEDElevePalier(0, essai.P3).Count(), 0);
  EXPECT_EQ(TexteNumerosEssai(essai.Validations->NumerosRelationsLVEDEleve(eleve)),
            TexteNumerosEssai({vSans, vAnglais, vEspagnol, vAllemand, vP4}));
  EXPECT_EQ(TexteNumerosEssai(essai.Validations->NumerosServicesLVEDEleve(eleve)),
            TexteNumerosEssai({anglais, espagnol}));
  EXPECT_EQ(essai.Validations->NumerosServicesLVEDEleve(0).Count(), 0);
  EXPECT_EQ(TexteNumerosEssai(essai.Validations->NumerosRelationsDeService(anglais)),
            TexteNumerosEssai({vAnglais, vP4, vMaths}));
  // A service still pointed to cannot be deleted.
  EXPECT_THROW(essai.Services.Services->Supprimer(espagnol), EExceptionReferencementArticleSurSuppression);
}

TEST(TableTrv_RelationElevePilierDeCompetence, ValidationsDElevePalierEtDePilier) {
  TCompetencesElevesEssai essai;
  const uint32_t eleve = essai.Services.CreerEleve(u"Durand");
  const uint32_t autre = essai.Services.CreerEleve(u"Martin");
  const uint32_t niveau = essai.Competences.CreerNiveau(u"Acquis", 1);
  // Created out of pillar order; pillars are French 1, languages 2, maths 3.
  const uint32_t mathsP4 = essai.CreerValidation(eleve, essai.PilierMaths, essai.P4);
  const uint32_t mathsP3 = essai.CreerValidation(eleve, essai.PilierMaths, essai.P3, 0, niveau);
  const uint32_t francaisP3 = essai.CreerValidation(eleve, essai.PilierFrancais, essai.P3);
  const uint32_t francaisP4 = essai.CreerValidation(eleve, essai.PilierFrancais, essai.P4);
  const uint32_t lveP3 = essai.CreerValidation(eleve, essai.PilierLVE, essai.P3);
  const uint32_t autreMathsP3 = essai.CreerValidation(autre, essai.PilierMaths, essai.P3, 0, niveau);

  EXPECT_EQ(TexteNumerosEssai(essai.Validations->NumerosRelationsDElevePalier(eleve, essai.P3)),
            TexteNumerosEssai({francaisP3, lveP3, mathsP3}));
  EXPECT_EQ(essai.Validations->NumerosRelationsDElevePalier(eleve, 0).Count(), 0);
  EXPECT_EQ(essai.Validations->NumerosRelationsDElevePalier(0, essai.P3).Count(), 0);
  EXPECT_EQ(TexteNumerosEssai(essai.Validations->NumerosPiliersDEleve(eleve)),
            TexteNumerosEssai({essai.PilierFrancais, essai.PilierLVE, essai.PilierMaths}));
  EXPECT_EQ(TexteNumerosEssai(essai.Validations->NumerosRelationsDEleve(eleve)),
            TexteNumerosEssai({francaisP3, francaisP4, lveP3, mathsP3, mathsP4}));
  EXPECT_EQ(TexteNumerosEssai(essai.Validations->NumerosRelationsDElevePilier(eleve, essai.PilierMaths)),
            TexteNumerosEssai({mathsP3, mathsP4}));
  EXPECT_EQ(TexteNumerosEssai(essai.Validations->NumerosRelationsDElevePilierPalier(eleve, essai.PilierMaths,
                                                                                     essai.P3)),
            TexteNumerosEssai({mathsP3}));
  // By level, then pupil.
  EXPECT_EQ(TexteNumerosEssai(essai.Validations->NumerosRelationsDePilier(essai.PilierMaths)),
            TexteNumerosEssai({mathsP3, autreMathsP3, mathsP4}));
  EXPECT_EQ(TexteNumerosEssai(essai.Validations->NumerosElevesDePilier(essai.PilierMaths)),
            TexteNumerosEssai({eleve, autre}));
  EXPECT_EQ(essai.Validations->NumerosElevesDePilier(99).Count(), 0);
  EXPECT_EQ(TexteNumerosEssai(essai.Validations->NumerosRelationsDePalier(essai.P4)),
            TexteNumerosEssai({mathsP4, francaisP4}));
  EXPECT_EQ(TexteNumerosEssai(essai.Validations->NumerosRelationsDeNiveauDAcquisition(niveau)),
            TexteNumerosEssai({mathsP3, autreMathsP3}));
  EXPECT_EQ(essai.Validations->NumeroNiveauDAcquisitionDeRelation(mathsP3), niveau);
  EXPECT_EQ(essai.Validations->NumeroNiveauDAcquisitionDeRelation(mathsP4), 0u);
  EXPECT_EQ(essai.Validations->NumeroNiveauDAcquisitionDeRelation(99), 0u);
}

TEST(TableTrv_RelationElevePilierDeCompetence, EstRenseignee) {
  TCompetencesElevesEssai essai;
  const uint32_t eleve = essai.Services.CreerEleve(u"Durand");
  const uint32_t niveau = essai.Competences.CreerNiveau(u"Acquis", 1);
  const uint32_t vide = essai.CreerValidation(eleve, essai.PilierMaths, essai.P3);
  const uint32_t observation = essai.CreerValidation(eleve, essai.PilierMaths, essai.P4, 0, 0, u"Bien");
  const uint32_t avecNiveau = essai.CreerValidation(eleve, essai.PilierLVE, essai.P3, 0, niveau);
  EXPECT_FALSE(essai.Validations->EstRenseignee(vide));
  EXPECT_TRUE(essai.Validations->EstRenseignee(observation));
  EXPECT_TRUE(essai.Validations->EstRenseignee(avecNiveau));
  EXPECT_FALSE(essai.Validations->EstRenseignee(0));
  EXPECT_FALSE(essai.Validations->EstRenseignee(99));
}

}  // namespace TableTrv_RelationElevePilierDeCompetenceTest
