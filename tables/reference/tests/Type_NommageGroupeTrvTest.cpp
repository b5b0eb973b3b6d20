// The default automatic naming of groups.
#include "tables/settings/Type_NommageGroupeTrv.h"

#include <gtest/gtest.h>

#include <cstring>

namespace Type_NommageGroupeTrvTest {

TEST(NommageGroupe, ValeursParDefaut) {
  const TypeNommageGroupe n = NommageGroupeParDefaut();
  // Class, subject code, suffix, number: one byte each, in order.
  const uint8_t octets[4] = {2, 3, 4, 6};
  EXPECT_EQ(std::memcmp(n.PatternNom.data(), octets, sizeof octets), 0);
  EXPECT_EQ(n.SuffixeNom, u"Gr.");
}

}  // namespace Type_NommageGroupeTrvTest
