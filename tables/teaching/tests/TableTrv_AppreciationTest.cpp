// The appreciations: the five-field unique key, the references (the class
// not null) and the finders.
#include "tables/marks/TableTrv_Appreciation.h"

#include <gtest/gtest.h>

#include <vector>

#include "datacore/ExceptionsXi.h"
#include "tables/reference/tests/VecteursNumeros.h"
#include "tables/teaching/tests/AppreciationsEssai.h"

namespace TableTrv_AppreciationTest {

TEST(TableTrv_Appreciation, CleEtReferences) {
  TAppreciationsEssai essai;
  const uint32_t classe = essai.SP.CreerClasse(u"3A");
  const uint32_t eleve = essai.SP.CreerEleve(u"Durand");
  const uint32_t service = essai.CreerServicePlain();
  const uint32_t periode = essai.CreerPeriodePlain(u"Trimestre 1");
  const uint32_t a = essai.CreerAppreciation(eleve, classe, service, periode, 1, u"Bon travail");
  EXPECT_NE(a, 0u);
  EXPECT_THROW(essai.CreerAppreciation(eleve, classe, service, periode, 1), EExceptionCreationImpossible);
  EXPECT_NE(essai.CreerAppreciation(eleve, classe, service, periode, 2), 0u);
  // The class is required; the pupil, service and period are not.
  EXPECT_THROW(essai.CreerAppreciation(eleve, 0, service, periode, 3), EExceptionReferencementInvalide);
  EXPECT_NE(essai.CreerAppreciation(0, classe, 0, 0, 1), 0u);
  EXPECT_THROW(essai.CreerAppreciation(999, classe, 0, 0, 1), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.CreerAppreciation(0, classe, 999, 0, 1), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.CreerAppreciation(0, classe, 0, 999, 1), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.SP.Classes->Supprimer(classe), EExceptionReferencementArticleSurSuppression);
  EXPECT_THROW(essai.SP.Periodes->Supprimer(periode), EExceptionReferencementArticleSurSuppression);

  TypeAppreciation vide;
  vide.Intitule = u"x";
  vide.Evolution = TypeEvolution::Baisse;
  vide.Rang = 2;
  essai.Appreciations->InitialiserArticle(vide);
  EXPECT_EQ(vide.Intitule, u"");
  EXPECT_EQ(vide.Evolution, TypeEvolution::Vide);
  EXPECT_EQ(vide.Rang, 0u);
}

TEST(TableTrv_Appreciation, Recherches) {
  TAppreciationsEssai essai;
  const uint32_t classe = essai.SP.CreerClasse(u"3A");
  const uint32_t autreClasse = essai.SP.CreerClasse(u"3B");
  const uint32_t durand = essai.SP.CreerEleve(u"Durand");
  const uint32_t martin = essai.SP.CreerEleve(u"Martin");
  const uint32_t s1 = essai.CreerServicePlain();
  const uint32_t s2 = essai.CreerServicePlain();
  const uint32_t t1 = essai.CreerPeriodePlain(u"Trimestre 1");
  const uint32_t t2 = essai.CreerPeriodePlain(u"Trimestre 2");
  ASSERT_LT(s1, s2);
  const uint32_t a1 = essai.CreerAppreciation(durand, classe, s2, t2, 1);
  const uint32_t a2 = essai.CreerAppreciation(durand, classe, s1, t2, 2);
  const uint32_t a3 = essai.CreerAppreciation(martin, classe, s1, t1, 1);
  const uint32_t a4 = essai.CreerAppreciation(durand, autreClasse, s1, t1, 1);

  EXPECT_EQ(essai.Appreciations->NumeroAppreciation(durand, classe, s1, t2, 2), a2);
  EXPECT_EQ(essai.Appreciations->NumeroAppreciation(durand, classe, s1, t2, 1), 0u);
  TCardinalDynArray numeros;
  // By period, then rank.
  essai.Appreciations->NumerosAppreciationsDeClasse(classe, numeros);
  EXPECT_EQ(Vecteur(numeros), (std::vector<uint32_t>{a3, a1, a2}));
  // By service.
  essai.Appreciations->NumerosAppreciationsDEleve(durand, numeros);
  EXPECT_EQ(Vecteur(numeros), (std::vector<uint32_t>{a2, a4, a1}));
  essai.Appreciations->NumerosAppreciationsDePeriodeNotation(t1, numeros);
  EXPECT_EQ(Vecteur(numeros), (std::vector<uint32_t>{a3, a4}));
  essai.Appreciations->NumerosAppreciationsDeService(s1, numeros);
  EXPECT_EQ(Vecteur(numeros), (std::vector<uint32_t>{a2, a3, a4}));
  essai.Appreciations->NumerosAppreciationsDeService(999, numeros);
  EXPECT_EQ(numeros.Length(), 0);
}

}  // namespace TableTrv_AppreciationTest
