#include "platform/Base64.h"

#include <gtest/gtest.h>

#include <string>

namespace Base64Test {

namespace {

TEST(Base64, VecteursDeReference) {
  struct Cas {
    const char* clair;
    const char* code;
  };
  // The test vectors of RFC 4648, section 10.
  const Cas kCas[] = {{"", ""},         {"f", "Zg=="},         {"fo", "Zm8="},       {"foo", "Zm9v"},
                      {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"}};
  for (const auto& c : kCas) EXPECT_EQ(EncoderBase64(c.clair), c.code) << c.clair;
}

TEST(Base64, OctetsHautsEtAlphabetComplet) {
  const uint8_t octets[] = {0xFB, 0xFF, 0xBF, 0x00, 0xE9};
  EXPECT_EQ(EncoderBase64(octets, sizeof(octets)), "+/+/AOk=");
}

TEST(Base64, JamaisDeSautDeLigne) {
  const std::string long_texte(300, 'a');
  const std::string code = EncoderBase64(long_texte);
  EXPECT_EQ(code.size(), 400u);
  EXPECT_EQ(code.find_first_of("\r\n"), std::string::npos);
}

TEST(Base64, DecodageDesVecteursEtRefus) {
  struct Cas {
    const char* code;
    bool valide;
    std::string clair;
  };
  const Cas kCas[] = {{"", true, ""},
                      {"Zg==", true, "f"},
                      {"Zm8=", true, "fo"},
                      {"Zm9vYmFy", true, "foobar"},
                      {"+/+/AOk=", true, std::string("\xFB\xFF\xBF\x00\xE9", 5)},
                      {"Zg=", false, ""},
                      {"Zg=a", false, ""},
                      {"Z===", false, ""},
                      {"Zg==Zg==", false, ""},
                      {"Zm9v\r\nYg==", false, ""},
                      {"Zm-v", false, ""}};
  for (const auto& c : kCas) {
    std::string octets;
    ASSERT_EQ(TryDecoderBase64(c.code, octets), c.valide) << c.code;
    if (c.valide) {
      EXPECT_EQ(octets, c.clair) << c.code;
    }
  }
}

}  // namespace

}  // namespace Base64Test
