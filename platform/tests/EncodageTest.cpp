#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/Encodage.h"

namespace EncodageTest {

using Octets = std::vector<uint8_t>;

TEST(Encodage, EncodagesStandard) {
  struct Cas {
    const char* nom;
    TEncoding* encodage;
    int32_t codePage;
    Octets marque;
    Chaine texte;
    Octets octets;
  };
  const Cas cas[] = {
      {"UTF-8", TEncoding::UTF8(), 65001, {0xEF, 0xBB, 0xBF}, u"aé€", {0x61, 0xC3, 0xA9, 0xE2, 0x82, 0xAC}},
      {"UTF-16 LE", TEncoding::Unicode(), 1200, {0xFF, 0xFE}, u"aé", {0x61, 0x00, 0xE9, 0x00}},
      {"UTF-16 BE", TEncoding::BigEndianUnicode(), 1201, {0xFE, 0xFF}, u"aé", {0x00, 0x61, 0x00, 0xE9}},
      {"1252", TEncoding::Default(), 1252, {}, u"aé€", {0x61, 0xE9, 0x80}},
      {"ASCII", TEncoding::ASCII(), 20127, {}, u"aé€", {0x61, 0x65, 0x3F}},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(c.encodage->CodePage(), c.codePage) << c.nom;
    EXPECT_EQ(c.encodage->GetPreamble(), c.marque) << c.nom;
    EXPECT_EQ(c.encodage->GetBytes(c.texte), c.octets) << c.nom;
    EXPECT_TRUE(TEncoding::IsStandardEncoding(c.encodage)) << c.nom;
  }
  EXPECT_EQ(TEncoding::Default()->GetString(Octets{0x61, 0xE9, 0x80}), u"aé€");
  EXPECT_EQ(TEncoding::Unicode()->GetString(Octets{0x61, 0x00, 0xE9}), u"a\uFFFD");
  EXPECT_EQ(TEncoding::UTF8()->GetString(Octets{0x61, 0xFF}), u"a\uFFFD");
  EXPECT_FALSE(TEncoding::IsStandardEncoding(nullptr));
}

TEST(Encodage, GetEncoding) {
  const std::unique_ptr<TEncoding> oem(TEncoding::GetEncoding(437));
  EXPECT_EQ(oem->CodePage(), 437);
  EXPECT_FALSE(TEncoding::IsStandardEncoding(oem.get()));
  EXPECT_EQ(oem->GetBytes(u"é"), Octets{0x82});
  EXPECT_EQ(oem->GetString(Octets{0x82}), u"é");

  const std::unique_ptr<TEncoding> utf8(TEncoding::GetEncoding(65001));
  EXPECT_NE(utf8.get(), TEncoding::UTF8());
  EXPECT_EQ(utf8->GetBytes(u"é"), (Octets{0xC3, 0xA9}));

  try {
    delete TEncoding::GetEncoding(987654);
    FAIL() << "code page inconnue acceptée";
  } catch (const EEncodingError& e) {
    EXPECT_EQ(e.Message(), u"Page de code 987654 inconnue");
  }
}

TEST(Encodage, GetBufferEncoding) {
  TEncoding* encodage = nullptr;
  EXPECT_EQ(TEncoding::GetBufferEncoding({0xFE, 0xFF, 0x00}, encodage, nullptr), 2);
  EXPECT_EQ(encodage, TEncoding::BigEndianUnicode());
  EXPECT_EQ(TEncoding::GetBufferEncoding({0xFE}, encodage, TEncoding::UTF8()), 0);
  EXPECT_EQ(encodage, TEncoding::UTF8());
}

}  // namespace EncodageTest
