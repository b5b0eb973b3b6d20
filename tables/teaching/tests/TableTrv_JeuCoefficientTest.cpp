#include "tables/marks/TableTrv_JeuCoefficient.h"

#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/teaching/tests/DevoirsEtCoefficientsEssai.h"

namespace TableTrv_JeuCoefficientTest {

TEST(TableTrv_JeuCoefficient, RefusEtRecherches) {
  TDevoirsEtCoefficientsEssai essai;
  const uint32_t a = essai.CreerClasse(u"3A"), b = essai.CreerClasse(u"3B");
  const uint32_t p1 = essai.CreerPeriode(u"P1"), p2 = essai.CreerPeriode(u"P2");
  const uint32_t j1 = essai.CreerJeu(a, p2, u"Scientifique");
  const uint32_t j2 = essai.CreerJeu(a, p1, u"Litteraire");
  const uint32_t j3 = essai.CreerJeu(b, p1, u"Scientifique");
  const uint32_t j4 = essai.CreerJeu(a, p1, u"Scientifique");
  EXPECT_THROW(essai.CreerJeu(a, p1, u"Litteraire"), EExceptionCreationImpossible);
  EXPECT_THROW(essai.CreerJeu(0, p1, u"Autre"), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.CreerJeu(99, p1, u"Autre"), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.CreerJeu(a, 0, u"Autre"), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.CreerJeu(a, 99, u"Autre"), EExceptionReferencementInvalide);
  TypeJeuCoefficient nouveau;
  nouveau.Libelle = u"x";
  essai.Jeux->InitialiserArticle(nouveau);
  EXPECT_TRUE(nouveau.Libelle.empty());
  EXPECT_EQ(uint32_t{nouveau.NumeroClasse}, 0u);

  EXPECT_EQ(TexteNumerosServices(essai.Jeux->NumerosJeuxDeClasse(a)), TexteNumerosServices({j2, j4, j1}));
  EXPECT_EQ(TexteNumerosServices(essai.Jeux->NumerosJeuxDeClasse(b)), TexteNumerosServices({j3}));
  EXPECT_EQ(TexteNumerosServices(essai.Jeux->NumerosJeuxDePeriode(p1)), TexteNumerosServices({j2, j3, j4}));
  EXPECT_EQ(TexteNumerosServices(essai.Jeux->NumerosJeuxDePeriode(99)), "[]");
}

}  // namespace TableTrv_JeuCoefficientTest
