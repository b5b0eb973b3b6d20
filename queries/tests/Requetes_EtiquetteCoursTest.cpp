// The course-label holder keeps what the label pages need.
#include <gtest/gtest.h>

#include "queries/Requetes_EtiquetteCours.h"
#include "queries/tests/SubstitutsEssai.h"

namespace Requetes_EtiquetteCoursTest {

TEST(Requetes_EtiquetteCours, GardeSesReferences) {
  TSubstitutsEssai e;
  const TRequetesEtiquetteCours etiquettes(e.Base->XiEtiquetteCours(), e.Base->XiCours(), e.Substituts.get());
  EXPECT_EQ(etiquettes.EtiquettesCours(), e.Base->XiEtiquetteCours());
  EXPECT_EQ(etiquettes.Cours(), e.Base->XiCours());
  EXPECT_EQ(etiquettes.RequetesSubstituts(), e.Substituts.get());
}

}  // namespace Requetes_EtiquetteCoursTest
