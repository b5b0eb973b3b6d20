#include "platform/Boolean.h"

#include <gtest/gtest.h>

#include <cstring>

namespace BooleanTest {

namespace {

TEST(Boolean, GardeSonOctet) {
  const Boolean b = Boolean::DepuisOctet(2);
  EXPECT_TRUE(b);
  EXPECT_EQ(b.Octet, 2);
  uint8_t octet = 0;
  std::memcpy(&octet, &b, 1);
  EXPECT_EQ(octet, 2);
}

TEST(Boolean, DepuisBool) {
  EXPECT_EQ(Boolean(true).Octet, 1);
  EXPECT_EQ(Boolean(false).Octet, 0);
  EXPECT_FALSE(Boolean());
}

}  // namespace

}  // namespace BooleanTest
