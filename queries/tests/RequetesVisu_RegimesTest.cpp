// The labels of the pupils' regimes.
#include "queries/RequetesVisu_Regimes.h"

#include <gtest/gtest.h>

#include "queries/tests/NotationEssai.h"
#include "tables/people/TableTrv_RegimeEleve.h"
#include "tables/reference/tests/LignesEssai.h"

namespace RequetesVisu_RegimesTest {

TEST(RequetesVisu_Regimes, LibelleCourtOuLong) {
  TNotationEssai e;
  TypeRegimeEleve regime{};
  regime.LibelleCourt = u"DP";
  regime.LibelleLong = u"Demi-pensionnaire";
  const uint32_t numero = CreerLigne(*e.Base->XiRegimeEleve(), regime);
  EXPECT_EQ(e.VisuRegimes->LibelleRegime(numero, true), u"Demi-pensionnaire");
  EXPECT_EQ(e.VisuRegimes->LibelleRegime(numero, false), u"DP");
  EXPECT_EQ(e.VisuRegimes->LibelleRegime(9999, true), u"");
  EXPECT_EQ(e.VisuRegimes->LibelleRegime(0, false), u"");
}

}  // namespace RequetesVisu_RegimesTest
