#include "platform/AdressesIPv4.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace AdressesIPv4Test {

struct CasConversion {
  const char* texte;
  bool valide;
  uint32_t valeur;  // network order
};

const CasConversion kCasConversion[] = {
    {"127.0.0.1", true, 0x0100007F},   {"10.0.0.5", true, 0x0500000A},   {"255.255.255.255", true, 0xFFFFFFFF},
    {"0x7f.1", true, 0x0100007F},      {"300.1.1.1", false, 0},          {"1.2.3.4x", false, 0},
    {"", false, 0},                    {"localhost", false, 0},
};

TEST(AdressesIPv4, ConversionDuTexte) {
  for (const CasConversion& c : kCasConversion) {
    uint32_t valeur = 0;
    EXPECT_EQ(ConvertirTexteIPv4(c.texte, valeur), c.valide) << c.texte;
    if (c.valide) {
      EXPECT_EQ(valeur, c.valeur) << c.texte;
    }
  }
  EXPECT_EQ(TexteIPv4(0x0100A8C0), u"192.168.0.1");
  EXPECT_EQ(TexteIPv4(0), u"0.0.0.0");
}

TEST(AdressesIPv4, LaBoucleLocaleEstUneAdresseDeLaMachine) {
  const std::vector<uint32_t> adresses = AdressesIPv4Locales();
  EXPECT_NE(std::find(adresses.begin(), adresses.end(), htonl(INADDR_LOOPBACK)), adresses.end());
}

TEST(AdressesIPv4, PortDeService) {
  uint16_t port = 7;
  EXPECT_FALSE(PortDeService("service-qui-n-existe-pas", "tcp", port));
  if (!std::filesystem::exists("/etc/services")) GTEST_SKIP() << "no service database on this machine";
  EXPECT_TRUE(PortDeService("http", "tcp", port));
  EXPECT_EQ(port, 80);
  EXPECT_TRUE(PortDeService("domain", "udp", port));
  EXPECT_EQ(port, 53);
}

}  // namespace AdressesIPv4Test
