// The days of a month on four bytes, twelve months on 48.
#include "tables/communication/Type_DomaineJours.h"

#include <gtest/gtest.h>

namespace Type_DomaineJoursTest {

TEST(Type_DomaineJours, OctetsDesJours) {
  TypeDomaineJours jours;
  jours.Inclure(1).Inclure(8).Inclure(31).Inclure(0).Inclure(32);
  EXPECT_EQ(jours.FOctets[0], 0x02);
  EXPECT_EQ(jours.FOctets[1], 0x01);
  EXPECT_EQ(jours.FOctets[2], 0x00);
  EXPECT_EQ(jours.FOctets[3], 0x80);
  EXPECT_FALSE(jours.Contient(0));
  EXPECT_FALSE(jours.Contient(32));
  TypeTableauFixeDeDomaineJour annee{};
  annee.FValeurs[11].Inclure(1);
  EXPECT_EQ(reinterpret_cast<const uint8_t*>(&annee)[44], 0x02);
}

}  // namespace Type_DomaineJoursTest
