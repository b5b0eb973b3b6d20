#include "platform/FluxOctetsPartages.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/Exceptions.h"

namespace FluxOctetsPartagesTest {

// The stream reads the bytes it shares, from any position, and never
// changes them.
TEST(FluxOctetsPartages, LitSansCopierNiEcrire) {
  const TOctetsPartages octets = std::make_shared<const std::vector<uint8_t>>(std::vector<uint8_t>{1, 2, 3, 4, 5});
  TFluxOctetsPartages flux(octets);
  EXPECT_EQ(octets.use_count(), 2);
  EXPECT_EQ(flux.Memory(), octets->data());
  EXPECT_EQ(flux.GetSize(), 5);
  uint8_t lus[8] = {};
  EXPECT_EQ(flux.Read(lus, 3), 3);
  EXPECT_EQ(lus[0], 1);
  EXPECT_EQ(lus[2], 3);
  flux.SetPosition(4);
  EXPECT_EQ(flux.Read(lus, 8), 1);
  EXPECT_EQ(lus[0], 5);
  EXPECT_EQ(flux.Read(lus, 8), 0);
  flux.SetPosition(0);
  const uint8_t autre = 9;
  EXPECT_EQ(flux.Write(&autre, 1), 0);
  EXPECT_THROW(flux.WriteBuffer(&autre, 1), EStreamError);
  EXPECT_THROW(flux.SetSize(2), EStreamError);
  EXPECT_EQ(*octets, (std::vector<uint8_t>{1, 2, 3, 4, 5}));
  EXPECT_EQ(flux.Octets(), octets);
}

TEST(FluxOctetsPartages, SansOctets) {
  for (const TOctetsPartages& octets : {TOctetsPartages(), std::make_shared<const std::vector<uint8_t>>()}) {
    TFluxOctetsPartages flux(octets);
    EXPECT_EQ(flux.GetSize(), 0);
    uint8_t lu = 0;
    EXPECT_EQ(flux.Read(&lu, 1), 0);
  }
}

}  // namespace FluxOctetsPartagesTest
