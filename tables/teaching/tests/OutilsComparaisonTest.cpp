#include "tables/common/OutilsComparaison.h"

#include <gtest/gtest.h>

namespace OutilsComparaisonTest {

namespace {

struct TCasComparerOctet {
  uint8_t A;
  uint8_t B;
  int32_t Attendu;
};

}  // namespace

TEST(OutilsComparaison, ComparerOctetSansSigne) {
  // Bytes compare as unsigned values: 0x80 and above come after 0x7F.
  const TCasComparerOctet cas[] = {
      {0, 0, 0}, {1, 2, -1}, {2, 1, 1}, {0x7F, 0x80, -1}, {0xFF, 0, 1}, {0xFF, 0xFF, 0},
  };
  for (const TCasComparerOctet& c : cas)
    EXPECT_EQ(ComparerOctet(c.A, c.B), c.Attendu) << int(c.A) << " / " << int(c.B);
}

}  // namespace OutilsComparaisonTest
