#include "platform/EchappementUrl.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace EchappementUrlTest {

namespace {

std::string Echapper(std::string_view AUrl, uint32_t AFlags) {
  std::vector<char> tampon(3 * AUrl.size() + 1);
  uint32_t longueur = static_cast<uint32_t>(tampon.size());
  EXPECT_EQ(UrlEscapeA(AUrl, tampon.data(), &longueur, AFlags), URL_ESCAPE_OK);
  EXPECT_EQ(tampon[longueur], '\0');
  return std::string(tampon.data(), longueur);
}

std::string Pourcent(unsigned char AOctet) {
  static constexpr char kChiffres[] = "0123456789ABCDEF";
  return {'%', kChiffres[AOctet >> 4], kChiffres[AOctet & 15]};
}

}  // namespace

// Each mode's table of characters: the printable ASCII characters it escapes;
// every other printable character stays, and the controls, DEL and the bytes
// above 0x7F are escaped in every mode.
TEST(EchappementUrl, TableDesCaracteresParMode) {
  struct Mode {
    uint32_t flags;
    const char* echappes;
  };
  const Mode kModes[] = {
      {URL_ESCAPE_PERCENT, " \"%&<>[\\]^`{|}"},
      {URL_ESCAPE_PERCENT | URL_ESCAPE_SEGMENT_ONLY, " \"#%&/<>?[\\]^`{|}"},
      {URL_ESCAPE_SEGMENT_ONLY, " \"#&/<>?[\\]^`{|}"},
      {0, " \"&<>[\\]^`{|}"},
  };
  for (const Mode& mode : kModes) {
    for (int octet = 0; octet < 256; ++octet) {
      const char caractere = static_cast<char>(octet);
      const bool segment = (mode.flags & URL_ESCAPE_SEGMENT_ONLY) != 0;
      // Outside segment mode "?" and "#" begin the part copied as it is.
      if (!segment && (caractere == '?' || caractere == '#')) {
        EXPECT_EQ(Echapper(std::string(1, caractere), mode.flags), std::string(1, caractere));
        continue;
      }
      const bool imprimable = octet > 0x20 && octet < 0x7F;
      const bool attendu = !imprimable || std::strchr(mode.echappes, caractere) != nullptr;
      const std::string texte(1, caractere);
      EXPECT_EQ(Echapper(texte, mode.flags), attendu ? Pourcent(uint8_t(octet)) : texte)
          << "flags " << mode.flags << " octet " << octet;
    }
  }
}

TEST(EchappementUrl, RequeteEtFragmentCopiesTelsQuelsHorsSegment) {
  EXPECT_EQ(Echapper("a b/c?d e&f%#g h", URL_ESCAPE_PERCENT), "a%20b/c?d e&f%#g h");
  EXPECT_EQ(Echapper("a b#c?d e", 0), "a%20b#c?d e");
  EXPECT_EQ(Echapper("a b/c?d e#f", URL_ESCAPE_SEGMENT_ONLY | URL_ESCAPE_PERCENT), "a%20b%2Fc%3Fd%20e%23f");
}

TEST(EchappementUrl, TamponTropPetit) {
  char tampon[4] = {'x', 'x', 'x', 'x'};
  uint32_t longueur = sizeof tampon;
  EXPECT_EQ(UrlEscapeA("a b", tampon, &longueur, URL_ESCAPE_PERCENT), URL_ESCAPE_TAMPON_INSUFFISANT);
  EXPECT_EQ(longueur, 6u);
  EXPECT_EQ(tampon[0], 'x');
  longueur = 6;
  char suffisant[6];
  EXPECT_EQ(UrlEscapeA("a b", suffisant, &longueur, URL_ESCAPE_PERCENT), URL_ESCAPE_OK);
  EXPECT_EQ(longueur, 5u);
  EXPECT_STREQ(suffisant, "a%20b");
}

TEST(EchappementUrl, ArgumentsIncorrects) {
  char tampon[8];
  uint32_t longueur = sizeof tampon;
  EXPECT_EQ(UrlEscapeA("a", tampon, &longueur, 0x04000000), URL_ESCAPE_ARGUMENT_INCORRECT);
  EXPECT_EQ(UrlEscapeA("a", tampon, nullptr, 0), URL_ESCAPE_ARGUMENT_INCORRECT);
  EXPECT_EQ(UrlEscapeA("a", nullptr, &longueur, 0), URL_ESCAPE_ARGUMENT_INCORRECT);
  // No buffer at all: the size needed.
  longueur = 0;
  EXPECT_EQ(UrlEscapeA("é", nullptr, &longueur, 0), URL_ESCAPE_TAMPON_INSUFFISANT);
  EXPECT_EQ(longueur, 7u);
}

}  // namespace EchappementUrlTest
