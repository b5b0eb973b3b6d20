#include "foundation/UtilitaireDate.h"

#include <gtest/gtest.h>

#include <limits>

namespace UtilitaireDateTest {

namespace {

TEST(UtilitaireDate, DateTimeExecution) {
  const TDateTime maintenant = EncodeDate(2012, 3, 12) + EncodeTime(14, 45, 0, 0);
  FixerHorloge(maintenant);
  const double infini = std::numeric_limits<double>::infinity();
  EXPECT_EQ(TUtilitaireDate::DateTimeExecution(-infini), maintenant);
  EXPECT_EQ(TUtilitaireDate::DateTimeExecution(infini), maintenant);
  EXPECT_EQ(TUtilitaireDate::DateTimeExecution(40000.25), 40000.25);
  EXPECT_EQ(TUtilitaireDate::DateTimeExecution(0), 0);
  LibererHorloge();
}

}  // namespace

}  // namespace UtilitaireDateTest
