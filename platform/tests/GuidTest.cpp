#include "platform/Guid.h"

#include <gtest/gtest.h>

#include <set>

#include "platform/Exceptions.h"

namespace GuidTest {

namespace {

constexpr TGUID kExemple = "{00112233-4455-6677-8899-AABBCCDDEEFF}"_guid;

TEST(Guid, FormeTexte) {
  EXPECT_EQ(GUIDToString(kExemple), u"{00112233-4455-6677-8899-AABBCCDDEEFF}");
  EXPECT_EQ(GUIDToString(TGUID{}), u"{00000000-0000-0000-0000-000000000000}");
  EXPECT_EQ(kExemple.D1, 0x00112233u);
  EXPECT_EQ(kExemple.D2, 0x4455u);
  EXPECT_EQ(kExemple.D3, 0x6677u);
  EXPECT_EQ(kExemple.D4[0], 0x88u);
  EXPECT_EQ(kExemple.D4[7], 0xFFu);
}

TEST(Guid, LectureAccepteMinuscules) {
  EXPECT_EQ(StringToGUID(u"{00112233-4455-6677-8899-aabbccddeeff}"), kExemple);
  EXPECT_EQ(StringToGUID(GUIDToString(kExemple)), kExemple);
}

TEST(Guid, ErreursDeLecture) {
  const Chaine kMauvais[] = {
      u"",
      u"00112233-4455-6677-8899-AABBCCDDEEFF",
      u"{00112233-4455-6677-8899-AABBCCDDEEFF",
      u"{00112233-4455-6677-8899-AABBCCDDEEFF}x",
      u"{0011223G-4455-6677-8899-AABBCCDDEEFF}",
      u"{00112233+4455-6677-8899-AABBCCDDEEFF}",
      u"{001122334-455-6677-8899-AABBCCDDEEFF}",
      u"{00112233-4455-6677-8899-AABBCCDDEEF }",
      u"(00112233-4455-6677-8899-AABBCCDDEEFF)",
  };
  for (const Chaine& texte : kMauvais) {
    TGUID g;
    EXPECT_FALSE(TryStringToGUID(texte, g)) << VersUtf8(texte);
    try {
      StringToGUID(texte);
      ADD_FAILURE() << "pas d'exception pour " << VersUtf8(texte);
    } catch (const EConvertError& e) {
      EXPECT_EQ(e.Message(), u"'" + texte + u"' n'est pas un GUID valide");
    }
  }
}

TEST(Guid, OctetsEnOrdreMemoire) {
  uint8_t octets[16];
  GUIDVersOctets(kExemple, octets);
  const uint8_t kAttendu[16] = {0x33, 0x22, 0x11, 0x00, 0x55, 0x44, 0x77, 0x66,
                                0x88, 0x99, 0xAA, 0xBB, 0xCC, 0xDD, 0xEE, 0xFF};
  for (int i = 0; i < 16; ++i) EXPECT_EQ(octets[i], kAttendu[i]) << "octet " << i;
  EXPECT_EQ(GUIDDepuisOctets(kAttendu), kExemple);
}

TEST(Guid, AleatoiresDifferentsEtVersion4) {
  std::set<TGUID, InferieurGUID> vus;
  for (int i = 0; i < 200; ++i) {
    const TGUID g = NouveauGUID();
    EXPECT_EQ(g.D3 >> 12, 4) << VersUtf8(GUIDToString(g));
    EXPECT_EQ(g.D4[0] & 0xC0, 0x80) << VersUtf8(GUIDToString(g));
    EXPECT_TRUE(vus.insert(g).second) << "GUID repete";
  }
}

TEST(Guid, HachageEtOrdre) {
  const TGUID autre = "{00112233-4455-6677-8899-AABBCCDDEF00}"_guid;
  EXPECT_EQ(HashGUID{}(kExemple), HashGUID{}(StringToGUID(GUIDToString(kExemple))));
  EXPECT_NE(HashGUID{}(kExemple), HashGUID{}(autre));
  EXPECT_TRUE(InferieurGUID{}(kExemple, autre));
  EXPECT_FALSE(InferieurGUID{}(autre, kExemple));
  EXPECT_FALSE(InferieurGUID{}(kExemple, kExemple));
  // Memory order: D1 is little-endian, so its low byte counts first.
  EXPECT_TRUE(InferieurGUID{}("{01000000-0000-0000-0000-000000000000}"_guid,
                              "{00000001-0000-0000-0000-000000000000}"_guid));
  EXPECT_TRUE(TGUID{}.EstNul());
  EXPECT_FALSE(kExemple.EstNul());
}

}  // namespace

}  // namespace GuidTest
