#include "platform/Extended.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

namespace ExtendedTest {

namespace {

std::string Hex(const uint8_t AOctets[kTailleExtended]) {
  std::string s;
  char tampon[4];
  for (int i = 0; i < kTailleExtended; ++i) {
    std::snprintf(tampon, sizeof tampon, "%02X", AOctets[i]);
    s += tampon;
  }
  return s;
}

std::string OctetsDe(Extended AValeur) {
  uint8_t octets[kTailleExtended];
  ExtendedVersOctets(AValeur, octets);
  return Hex(octets);
}

Extended DepuisHex(const std::string& AHex) {
  uint8_t octets[kTailleExtended];
  for (int i = 0; i < kTailleExtended; ++i) octets[i] = static_cast<uint8_t>(std::stoul(AHex.substr(2 * i, 2), nullptr, 16));
  return ExtendedDepuisOctets(octets);
}

struct CasOctets {
  const char* nom;
  Extended valeur;
  const char* hex;
};

const CasOctets kCasOctets[] = {
    {"un", 1.0L, "0000000000000080FF3F"},
    {"moins un", -1.0L, "0000000000000080FFBF"},
    {"zero", 0.0L, "00000000000000000000"},
    {"zero negatif", -0.0L, "00000000000000000080"},
    {"deux", 2.0L, "00000000000000800040"},
    {"un et demi", 1.5L, "00000000000000C0FF3F"},
    {"dix", 10.0L, "00000000000000A00240"},
    {"un dixieme en double", 0.1, "00D0CCCCCCCCCCCCFB3F"},
    {"plus grand double", DBL_MAX, "00F8FFFFFFFFFFFFFE43"},
    {"plus petit double normal", DBL_MIN, "0000000000000080013C"},
    {"plus petit double denormal", std::numeric_limits<double>::denorm_min(), "0000000000000080CD3B"},
    {"infini", std::numeric_limits<Extended>::infinity(), "0000000000000080FF7F"},
    {"moins infini", -std::numeric_limits<Extended>::infinity(), "0000000000000080FFFF"},
};

TEST(Extended, OctetsEcrits) {
  for (const auto& c : kCasOctets) EXPECT_EQ(OctetsDe(c.valeur), c.hex) << c.nom;
}

TEST(Extended, OctetsRelus) {
  for (const auto& c : kCasOctets) {
    const Extended v = DepuisHex(c.hex);
    EXPECT_EQ(v, c.valeur) << c.nom;
    EXPECT_EQ(std::signbit(v), std::signbit(c.valeur)) << c.nom;
  }
}

TEST(Extended, AllerRetourDesDoubles) {
  const double valeurs[] = {3.141592653589793, -2.718281828459045, 1e300, -1e-300, 123456789.125,
                            std::numeric_limits<double>::denorm_min() * 12345, 5e-324, DBL_MAX, -DBL_MIN};
  for (double v : valeurs) {
    uint8_t octets[kTailleExtended];
    ExtendedVersOctets(v, octets);
    EXPECT_EQ(static_cast<double>(ExtendedDepuisOctets(octets)), v) << v;
  }
}

TEST(Extended, NaNEstEcritCommeNaNSilencieux) {
  EXPECT_EQ(OctetsDe(std::numeric_limits<Extended>::quiet_NaN()), "00000000000000C0FF7F");
  EXPECT_EQ(OctetsDe(-std::numeric_limits<Extended>::quiet_NaN()), "00000000000000C0FFFF");
  EXPECT_TRUE(std::isnan(static_cast<double>(DepuisHex("00000000000000C0FF7F"))));
  EXPECT_TRUE(std::isnan(static_cast<double>(DepuisHex("000000000000000AFF7F"))));  // NaN signalant
}

TEST(Extended, EncodagesRefusesParLeProcesseurDonnentNaN) {
  // Non-normal: integer bit clear with an exponent.
  EXPECT_TRUE(std::isnan(DepuisHex("0000000000000040FF3F")));
  // Pseudo-infinity: exponent 7FFF, integer bit clear.
  EXPECT_TRUE(std::isnan(DepuisHex("00000000000000007F7F")));
}

TEST(Extended, HorsDePorteeDuDouble) {
  // The largest extended and the smallest extended denormal have no double.
  EXPECT_TRUE(std::isinf(static_cast<double>(DepuisHex("FFFFFFFFFFFFFFFFFE7F"))));
  EXPECT_EQ(static_cast<double>(DepuisHex("01000000000000000000")), 0.0);
  // An extended denormal keeps its sign through the conversion.
  EXPECT_TRUE(std::signbit(static_cast<double>(DepuisHex("01000000000000000080"))));
}

TEST(Extended, PrecisionComplete) {
  if constexpr (std::numeric_limits<Extended>::digits >= 64 && std::numeric_limits<Extended>::min_exponent <= -16381) {
    // 1 + 2^-63, the largest extended, the smallest denormal: exact both ways.
    for (const char* hex : {"0100000000000080FF3F", "FFFFFFFFFFFFFFFFFE7F", "01000000000000000000",
                            "FFFFFFFFFFFFFF7F0000"}) {
      EXPECT_EQ(OctetsDe(DepuisHex(hex)), hex);
    }
  } else {
    GTEST_SKIP() << "long double n'a pas la précision étendue sur cette machine";
  }
}

}  // namespace

}  // namespace ExtendedTest
