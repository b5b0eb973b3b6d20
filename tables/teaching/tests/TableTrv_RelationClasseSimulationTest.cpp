// The classes of the simulations: one link per class and simulation, the
// finders and the references.
#include "tables/marks/TableTrv_RelationClasseSimulation.h"

#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/reference/tests/VecteursNumeros.h"
#include "tables/teaching/tests/ContraintesEssai.h"

namespace TableTrv_RelationClasseSimulationTest {

TEST(TableTrv_RelationClasseSimulation, LiensEtRecherches) {
  TContraintesEssai essai;
  const uint32_t c6A = essai.CreerClasse(u"6A");
  const uint32_t c6B = essai.CreerClasse(u"6B");
  const uint32_t s1 = essai.CreerSimulation(u"S1");
  const uint32_t s2 = essai.CreerSimulation(u"S2");
  const uint32_t l1 = essai.CreerRelationSimulation(c6B, s1);
  const uint32_t l2 = essai.CreerRelationSimulation(c6A, s2);
  const uint32_t l3 = essai.CreerRelationSimulation(c6A, s1);
  EXPECT_THROW(essai.CreerRelationSimulation(c6A, s1), EExceptionCreationImpossible);
  EXPECT_EQ(Vecteur(essai.RelationsSimulation->NumerosRelationsDeClasse(c6A)), (std::vector<uint32_t>{l3, l2}));
  EXPECT_EQ(Vecteur(essai.RelationsSimulation->NumerosRelationsDeSimulation(s1)), (std::vector<uint32_t>{l3, l1}));
  EXPECT_THROW(essai.CreerRelationSimulation(0, s1), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.CreerRelationSimulation(c6B, s2 + 1), EExceptionReferencementInvalide);
}

}  // namespace TableTrv_RelationClasseSimulationTest
