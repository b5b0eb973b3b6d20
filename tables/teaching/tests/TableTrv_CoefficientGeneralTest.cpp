#include "tables/marks/TableTrv_CoefficientGeneral.h"

#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/teaching/tests/DevoirsEtCoefficientsEssai.h"

namespace TableTrv_CoefficientGeneralTest {

TEST(TableTrv_CoefficientGeneral, NouvelleLigne) {
  TDevoirsEtCoefficientsEssai essai;
  TypeCoefficientGeneral ligne;
  ligne.NumeroJeuCoefficient = 4;
  ligne.NumeroClasse = 2;
  essai.Coefficients->InitialiserArticle(ligne);
  EXPECT_EQ(uint16_t{ligne.Coefficient}, 256);
  EXPECT_EQ(uint32_t{ligne.NumeroJeuCoefficient}, 0u);
  EXPECT_EQ(uint32_t{ligne.NumeroClasse}, 0u);
  EXPECT_EQ(uint32_t{ligne.NumeroSimulation}, 0u);
}

TEST(TableTrv_CoefficientGeneral, RefusEtRecherches) {
  TDevoirsEtCoefficientsEssai essai;
  const uint32_t maths = essai.CreerMatiere(u"MATHS"), svt = essai.CreerMatiere(u"SVT");
  const uint32_t a = essai.CreerClasse(u"3A"), b = essai.CreerClasse(u"3B");
  const uint32_t p1 = essai.CreerPeriode(u"P1"), p2 = essai.CreerPeriode(u"P2");
  const uint32_t sim = essai.CreerSimulation(0, u"Simulation");
  const uint32_t jeu = essai.CreerJeu(a, p1, u"Jeu");

  const uint32_t c1 = essai.CreerCoefficient(maths, a, p1);
  // The same subject, class and period in a simulation is another row.
  const uint32_t c2 = essai.CreerCoefficient(maths, a, p1, sim);
  const uint32_t c3 = essai.CreerCoefficient(maths, a, p1, 0, jeu);
  const uint32_t c4 = essai.CreerCoefficient(svt, b, p2);
  const uint32_t c5 = essai.CreerCoefficient(svt, 0, p1, sim);
  EXPECT_THROW(essai.CreerCoefficient(maths, a, p1), EExceptionCreationImpossible);
  EXPECT_THROW(essai.CreerCoefficient(maths, a, p1, sim), EExceptionCreationImpossible);
  EXPECT_THROW(essai.CreerCoefficient(0, a, p1), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.CreerCoefficient(99, a, p1), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.CreerCoefficient(maths, 99, p1), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.CreerCoefficient(maths, a, 0), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.CreerCoefficient(maths, a, p2, 99), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.CreerCoefficient(maths, a, p2, 0, 99), EExceptionReferencementInvalide);
  TypeCoefficientGeneral lu;
  essai.Coefficients->LireArticle(c1, lu);
  EXPECT_EQ(uint16_t{lu.Coefficient}, 256);

  TXiCoefficientGeneral& c = *essai.Coefficients;
  EXPECT_EQ(TexteNumerosServices(c.NumerosCoefficientsDeClasse(a)), TexteNumerosServices({c1, c2, c3}));
  EXPECT_EQ(TexteNumerosServices(c.NumerosCoefficientsDeClasse(0)), TexteNumerosServices({c5}));
  EXPECT_EQ(TexteNumerosServices(c.NumerosCoefficientsDeJeu(jeu)), TexteNumerosServices({c3}));
  EXPECT_EQ(TexteNumerosServices(c.NumerosCoefficientsDeMatiere(svt)), TexteNumerosServices({c5, c4}));
  EXPECT_EQ(TexteNumerosServices(c.NumerosCoefficientsDePeriode(p1)), TexteNumerosServices({c5, c1, c2, c3}));
  EXPECT_EQ(TexteNumerosServices(c.NumerosCoefficientsDeSimulation(sim)), TexteNumerosServices({c2, c5}));
  EXPECT_EQ(TexteNumerosServices(c.NumerosCoefficientsDeSimulation(99)), "[]");
}

}  // namespace TableTrv_CoefficientGeneralTest
