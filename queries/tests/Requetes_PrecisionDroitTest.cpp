// The query object of the right precisions answers nothing itself: it is
// made over a base and freed without touching its tables.
#include "queries/Requetes_PrecisionDroit.h"

#include <gtest/gtest.h>

#include "queries/tests/NotationEssai.h"

namespace Requetes_PrecisionDroitTest {

TEST(Requetes_PrecisionDroit, CreeSurUneBaseSansLireSesTables) {
  TNotationEssai e;
  ASSERT_NE(e.PrecisionDroit, nullptr);
  EXPECT_TRUE(e.PrecisionDroit->InheritsFrom(TRequetesXi::StaticClass()));
  EXPECT_EQ(e.PrecisionDroit->ClassName(), u"TRequetesPrecisionDroit");
}

}  // namespace Requetes_PrecisionDroitTest
