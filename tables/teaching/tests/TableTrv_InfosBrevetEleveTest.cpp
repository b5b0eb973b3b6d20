// The exam-certificate records: the unique key and references, the finders
// by value, the validation and service of a record, and the questions at
// the level "P3".
#include "tables/marks/TableTrv_InfosBrevetEleve.h"

#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/reference/tests/TexteNumerosEssai.h"
#include "tables/teaching/tests/CompetencesElevesEssai.h"

namespace TableTrv_InfosBrevetEleveTest {

TEST(TableTrv_InfosBrevetEleve, CleUniqueEtReferences) {
  TCompetencesElevesEssai essai;
  const uint32_t eleve = essai.Services.CreerEleve(u"Durand");
  const uint32_t avis = essai.Competences.CreerAvis(u"Favorable", 1);
  const uint32_t validation = essai.CreerValidation(eleve, essai.PilierLVE, essai.P3);
  const uint32_t infos = essai.CreerInfosBrevet(eleve, essai.P3, validation, cEvaluationA2Validee, avis);
  EXPECT_NE(infos, 0u);
  EXPECT_THROW(essai.CreerInfosBrevet(eleve, essai.P3), EExceptionCreationImpossible);
  EXPECT_THROW(essai.CreerInfosBrevet(0, essai.P4), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.CreerInfosBrevet(eleve, 0), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.CreerInfosBrevet(eleve, essai.P4, 999), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.CreerInfosBrevet(eleve, essai.P4, 0, 0, 999), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.CreerInfosBrevet(eleve, essai.P4, 0, 0, 0, 999), EExceptionReferencementInvalide);
  // A validation or an opinion that a record points to cannot be deleted.
  EXPECT_THROW(essai.Validations->Supprimer(validation), EExceptionReferencementArticleSurSuppression);
  EXPECT_THROW(essai.Competences.Avis->Supprimer(avis), EExceptionReferencementArticleSurSuppression);
}

TEST(TableTrv_InfosBrevetEleve, RecherchesParValeur) {
  TCompetencesElevesEssai essai;
  const uint32_t eleve = essai.Services.CreerEleve(u"Durand");
  const uint32_t autre = essai.Services.CreerEleve(u"Martin");
  const uint32_t avis = essai.Competences.CreerAvis(u"Favorable", 1);
  const uint32_t niveau = essai.Competences.CreerNiveau(u"Maîtrise", 1);
  const uint32_t validation = essai.CreerValidation(eleve, essai.PilierLVE, essai.P3);
  const uint32_t p4 = essai.CreerInfosBrevet(eleve, essai.P4, 0, 0, avis);
  const uint32_t p3 = essai.CreerInfosBrevet(eleve, essai.P3, validation, 0, avis, niveau);
  const uint32_t autreP3 = essai.CreerInfosBrevet(autre, essai.P3, 0, 0, 0, niveau);

  EXPECT_EQ(essai.InfosBrevet->NumeroInfosBrevet(eleve, essai.P3), p3);
  EXPECT_EQ(essai.InfosBrevet->NumeroInfosBrevet(autre, essai.P4), 0u);
  EXPECT_EQ(TexteNumerosEssai(essai.InfosBrevet->NumerosInfosDEleve(eleve)), TexteNumerosEssai({p3, p4}));
  EXPECT_EQ(TexteNumerosEssai(essai.InfosBrevet->NumerosInfosDePalier(essai.P3)), TexteNumerosEssai({p3, autreP3}));
  EXPECT_EQ(TexteNumerosEssai(essai.InfosBrevet->NumerosInfosDAvis(avis)), TexteNumerosEssai({p4, p3}));
  EXPECT_EQ(TexteNumerosEssai(essai.InfosBrevet->NumerosInfosDeNiveauDAcquisition(niveau)),
            TexteNumerosEssai({p3, autreP3}));
  EXPECT_EQ(TexteNumerosEssai(essai.InfosBrevet->NumerosInfosDeRelation(validation)), TexteNumerosEssai({p3}));
  EXPECT_EQ(essai.InfosBrevet->NumeroNiveauDAcquisitionSocle(p3), niveau);
  EXPECT_EQ(essai.InfosBrevet->NumeroNiveauDAcquisitionSocle(p4), 0u);
  EXPECT_EQ(essai.InfosBrevet->NumeroNiveauDAcquisitionSocle(99), 0u);
}

TEST(TableTrv_InfosBrevetEleve, ValidationEtServiceDuRecord) {
  TCompetencesElevesEssai essai;
  const uint32_t eleve = essai.Services.CreerEleve(u"Durand");
  const uint32_t sansValidation = essai.Services.CreerEleve(u"Martin");
  const uint32_t sansRecord = essai.Services.CreerEleve(u"Petit");
  const uint32_t classe = essai.Services.CreerClasse(u"3A");
  const uint32_t anglais = essai.CreerServiceLangue(classe, 0, u"ANGLAIS");
  const uint32_t validation = essai.CreerValidation(eleve, essai.PilierLVE, essai.P3, anglais);
  essai.CreerInfosBrevet(eleve, essai.P3, validation, cEvaluationA2Absent, 0, 0, 46200.0);
  essai.CreerInfosBrevet(sansValidation, essai.P3);
  const uint32_t p4 = essai.CreerInfosBrevet(eleve, essai.P4, validation);

  EXPECT_EQ(essai.InfosBrevet->NumeroRelationElevePilierDInfos(eleve, essai.P4), validation);
  EXPECT_EQ(essai.InfosBrevet->NumeroRelationElevePilierDInfos(eleve, 0), 0u);
  EXPECT_EQ(essai.InfosBrevet->NumeroRelationElevePilierDInfos(0, essai.P4), 0u);
  EXPECT_EQ(essai.InfosBrevet->NumeroServiceDInfos(eleve, essai.P4), anglais);
  EXPECT_EQ(essai.InfosBrevet->NumeroServiceDInfos(sansValidation, essai.P3), 0u);
  EXPECT_EQ(essai.InfosBrevet->NumeroServiceDInfos(sansRecord, essai.P3), 0u);

  EXPECT_EQ(essai.InfosBrevet->NumeroServiceP3(eleve), anglais);
  EXPECT_EQ(essai.InfosBrevet->NumeroServiceP3(sansValidation), 0u);
  EXPECT_EQ(essai.InfosBrevet->NumeroServiceP3(sansRecord), 0u);
  EXPECT_EQ(essai.InfosBrevet->NumeroServiceP3(0), 0u);
  EXPECT_EQ(essai.InfosBrevet->EvaluationA2LangueRegionaleP3(eleve), cEvaluationA2Absent);
  EXPECT_EQ(essai.InfosBrevet->EvaluationA2LangueRegionaleP3(sansValidation), cEvaluationA2NonRemplie);
  EXPECT_EQ(essai.InfosBrevet->EvaluationA2LangueRegionaleP3(sansRecord), 0u);
  EXPECT_EQ(essai.InfosBrevet->DateAttestationSocleP3(eleve), 46200.0);
  EXPECT_EQ(essai.InfosBrevet->DateAttestationSocleP3(sansRecord), 0.0);
  EXPECT_EQ(essai.InfosBrevet->NumeroRelationElevePilierP3(eleve), validation);
  EXPECT_EQ(essai.InfosBrevet->NumeroRelationElevePilierP3(sansRecord), 0u);
  EXPECT_NE(essai.InfosBrevet->NumeroInfosBrevetP3(eleve), 0u);
  EXPECT_EQ(essai.InfosBrevet->NumeroInfosBrevetP3(0), 0u);
  EXPECT_EQ(essai.InfosBrevet->NumeroAvisChefDEtablissementP3(eleve), 0u);
  EXPECT_EQ(essai.InfosBrevet->NumeroNiveauDAcquisitionSocleP3(eleve), 0u);

  // A record that no longer points to a validation answers no service.
  ASSERT_TRUE(essai.InfosBrevet->Supprimer(p4));
  const uint32_t p3 = essai.InfosBrevet->NumeroInfosBrevetP3(eleve);
  TypeInfosBrevetEleve infos;
  essai.InfosBrevet->LireArticle(p3, infos);
  infos.NumeroRelationElevePilier = 0;
  ASSERT_TRUE(essai.InfosBrevet->Modifier(p3, infos));
  ASSERT_TRUE(essai.Validations->Supprimer(validation));
  EXPECT_EQ(essai.InfosBrevet->NumeroServiceP3(eleve), 0u);
}

TEST(TableTrv_InfosBrevetEleve, SansPalierP3) {
  TServicesEtPeriodesEssai services;
  TBaseCompetencesEssai competences;
  TXiRelationElevePilierDeCompetence validations(services.Eleves.get(), competences.Niveaux, competences.Paliers,
                                                 competences.Piliers, services.Services.get());
  TXiInfosBrevetEleve infos(competences.Avis, services.Eleves.get(), competences.Niveaux, competences.Paliers,
                            &validations);
  const uint32_t eleve = services.CreerEleve(u"Durand");
  EXPECT_EQ(infos.NumeroInfosBrevetP3(eleve), 0u);
  EXPECT_EQ(infos.NumeroServiceP3(eleve), 0u);
  EXPECT_EQ(infos.EvaluationA2LangueRegionaleP3(eleve), 0u);
}

}  // namespace TableTrv_InfosBrevetEleveTest
