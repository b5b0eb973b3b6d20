#include "foundation/FactoryGUID.h"

#include <gtest/gtest.h>

namespace FactoryGUIDTest {

namespace {

bool ChiffresHexaMajuscules(const Chaine& ATexte) {
  return ATexte.find_first_not_of(u"0123456789ABCDEF") == Chaine::npos;
}

TEST(FactoryGUID, CreateGUIDHexa32ChiffresMajuscules) {
  const Chaine h = TMKFactoryGUID::CreateGUIDHexa();
  EXPECT_EQ(h.size(), 32u);
  EXPECT_TRUE(ChiffresHexaMajuscules(h)) << VersUtf8(h);
  EXPECT_NE(h, TMKFactoryGUID::CreateGUIDHexa());
}

TEST(FactoryGUID, CreateGUIDHexaEstDansLOrdreDeLaMemoire) {
  // The generator makes version-4 GUIDs: in memory order, byte 7 (the high
  // byte of D3) starts with 4 and byte 8 with 8, 9, A or B.
  for (int i = 0; i < 20; ++i) {
    const Chaine h = TMKFactoryGUID::CreateGUIDHexa();
    EXPECT_EQ(h[14], u'4') << VersUtf8(h);
    EXPECT_NE(Chaine(u"89AB").find(h[16]), Chaine::npos) << VersUtf8(h);
  }
}

TEST(FactoryGUID, CreateGUIDFormeEntreAccolades) {
  const Chaine g = TMKFactoryGUID::CreateGUID();
  ASSERT_EQ(g.size(), 38u);
  EXPECT_EQ(g.front(), u'{');
  EXPECT_EQ(g.back(), u'}');
  EXPECT_EQ(GUIDToString(StringToGUID(g)), g);
  Chaine sansTirets;
  for (char16_t c : g.substr(1, 36))
    if (c != u'-') sansTirets += c;
  EXPECT_TRUE(ChiffresHexaMajuscules(sansTirets));
}

TEST(FactoryGUID, CreateTGUIDNouveauAChaqueFois) {
  const TGUID a = TMKFactoryGUID::CreateTGUID();
  const TGUID b = TMKFactoryGUID::CreateTGUID();
  EXPECT_FALSE(a.EstNul());
  EXPECT_FALSE(a == b);
}

}  // namespace

}  // namespace FactoryGUIDTest
