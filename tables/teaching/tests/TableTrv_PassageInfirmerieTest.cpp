// Infirmary visits: one departure per pupil and moment, the references, and
// the finders by pupil, day, act, companion and symptom.
#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/school-life/TableTrv_PassageInfirmerie.h"
#include "tables/teaching/tests/InfirmerieEssai.h"

namespace TableTrv_PassageInfirmerieTest {

using V = std::vector<uint32_t>;

TEST(TableTrv_PassageInfirmerie, CleEtReferences) {
  TInfirmerieEssai essai;
  const uint32_t eleve = essai.CreerEleve(u"DURAND");
  const uint32_t autre = essai.CreerEleve(u"MARTIN");
  EXPECT_NE(essai.CreerPassage(eleve, 45000.4, 45000.5), 0u);
  EXPECT_THROW(essai.CreerPassage(eleve, 45000.4, 45000.6), EExceptionCreationImpossible);
  EXPECT_NE(essai.CreerPassage(autre, 45000.4, 45000.5), 0u);
  EXPECT_THROW(essai.CreerPassage(0, 45001, 45001.1), EExceptionReferencementInvalide);
  TypePassageInfirmerie passage = essai.NouveauPassage(eleve, 45002, 45002.1);
  passage.NumeroAccompagnateur = autre + 10;
  EXPECT_THROW(essai.Passages->Creer(passage), EExceptionReferencementInvalide);
  passage.NumeroAccompagnateur = 0;
  passage.NumeroSymptomeMedical = 3;
  EXPECT_THROW(essai.Passages->Creer(passage), EExceptionReferencementInvalide);
  passage.NumeroSymptomeMedical = 0;
  passage.NumeroActeMedical = 3;
  EXPECT_THROW(essai.Passages->Creer(passage), EExceptionReferencementInvalide);
  TypePassageInfirmerie vide;
  vide.NumeroActeMedical = 4;
  vide.TypeIntervention = TII_Prolongee;
  essai.Passages->InitialiserArticle(vide);
  EXPECT_EQ(vide.NumeroActeMedical, 0u);
  EXPECT_EQ(vide.TypeIntervention, TII_Aucun);
  EXPECT_EQ(vide.IssueIntervention, III_Aucun);
}

TEST(TableTrv_PassageInfirmerie, FindersParEleve) {
  TInfirmerieEssai essai;
  const uint32_t eleve = essai.CreerEleve(u"DURAND");
  const uint32_t a = essai.CreerPassage(eleve, 45000.9, 45000.95);
  const uint32_t b = essai.CreerPassage(eleve, 45000.2, 45001.1);
  // Left at 23:59 of the day, and at midnight of the next day.
  const uint32_t tard = essai.CreerPassage(eleve, 45000 + 1439.0 / 1440, 45001.01);
  const uint32_t minuit = essai.CreerPassage(eleve, 45001, 45001.02);
  TCardinalDynArray numeros;
  essai.Passages->NumerosPassagesDEleve(eleve, numeros);
  EXPECT_EQ(VecteurInfirmerie(numeros), (V{a, tard, minuit, b}));
  essai.Passages->NumerosPassagesDEleveAuJour(eleve, 45000.5, numeros);
  EXPECT_EQ(VecteurInfirmerie(numeros), (V{b, a, tard}));
  essai.Passages->NumerosPassagesDEleveAuJour(eleve, 45001, numeros);
  EXPECT_EQ(VecteurInfirmerie(numeros), (V{minuit}));
  essai.Passages->NumerosPassagesDEleveAuJour(eleve + 1, 45000, numeros);
  EXPECT_EQ(VecteurInfirmerie(numeros), V{});
}

TEST(TableTrv_PassageInfirmerie, FindersParLigneReferencee) {
  TInfirmerieEssai essai;
  const uint32_t eleve = essai.CreerEleve(u"DURAND");
  const uint32_t camarade = essai.CreerEleve(u"MARTIN");
  const uint32_t acte = essai.CreerActe(u"Pansement");
  const uint32_t symptome = essai.CreerSymptome(u"Coupure", OCSM_Pre_Coupure);
  TypePassageInfirmerie passage = essai.NouveauPassage(eleve, 45000.3, 45000.4);
  passage.NumeroAccompagnateur = camarade;
  passage.NumeroActeMedical = acte;
  passage.NumeroSymptomeMedical = symptome;
  passage.IssueIntervention = III_RetourClasse;
  const uint32_t a = essai.Passages->Creer(passage);
  passage = essai.NouveauPassage(camarade, 45000.3, 45000.4);
  passage.NumeroSymptomeMedical = symptome;
  const uint32_t b = essai.Passages->Creer(passage);
  TCardinalDynArray numeros;
  essai.Passages->NumerosPassagesDActeMedical(acte, numeros);
  EXPECT_EQ(VecteurInfirmerie(numeros), (V{a}));
  essai.Passages->NumerosPassagesDAccompagnateur(camarade, numeros);
  EXPECT_EQ(VecteurInfirmerie(numeros), (V{a}));
  essai.Passages->NumerosPassagesDeSymptomeMedical(symptome, numeros);
  EXPECT_EQ(VecteurInfirmerie(numeros), (V{a, b}));
  essai.Passages->NumerosPassagesDActeMedical(acte + 1, numeros);
  EXPECT_EQ(VecteurInfirmerie(numeros), V{});
  EXPECT_THROW(essai.Symptomes->Supprimer(symptome), EExceptionReferencementArticleSurSuppression);
}

}  // namespace TableTrv_PassageInfirmerieTest
