#include "tables/marks/TableTrv_Simulation.h"

#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/teaching/tests/DevoirsEtCoefficientsEssai.h"

namespace TableTrv_SimulationTest {

TEST(TableTrv_Simulation, SansProfesseurEtRefus) {
  TDevoirsEtCoefficientsEssai essai;
  const uint32_t martin = essai.CreerProfesseur(u"Martin");
  TypeSimulation nouvelle;
  nouvelle.NumeroProfesseur = 3;
  essai.Simulations->InitialiserArticle(nouvelle);
  EXPECT_EQ(uint32_t{nouvelle.NumeroProfesseur}, 0u);
  EXPECT_TRUE(nouvelle.Libelle.empty());

  const uint32_t s1 = essai.CreerSimulation(0, u"Essai");
  const uint32_t s2 = essai.CreerSimulation(martin, u"Essai");
  const uint32_t s3 = essai.CreerSimulation(martin, u"Autre");
  EXPECT_THROW(essai.CreerSimulation(0, u"Essai"), EExceptionCreationImpossible);
  EXPECT_THROW(essai.CreerSimulation(martin, u"Autre"), EExceptionCreationImpossible);
  EXPECT_THROW(essai.CreerSimulation(99, u"Nouvelle"), EExceptionReferencementInvalide);

  EXPECT_EQ(TexteNumerosServices(essai.Simulations->NumerosSimulationsDeProfesseur(martin)),
            TexteNumerosServices({s3, s2}));
  EXPECT_EQ(TexteNumerosServices(essai.Simulations->NumerosSimulationsDeProfesseur(0)), TexteNumerosServices({s1}));
  EXPECT_EQ(TexteNumerosServices(essai.Simulations->NumerosSimulationsDeProfesseur(99)), "[]");
}

}  // namespace TableTrv_SimulationTest
