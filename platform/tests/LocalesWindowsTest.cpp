#include <gtest/gtest.h>

#include "platform/LocalesWindows.h"

namespace LocalesWindowsTest {

namespace {

struct Cas {
  uint32_t locale;
  const char16_t* langue;
  const char16_t* pays;
};
const Cas kCas[] = {{1036, u"fr", u"FR"}, {1033, u"en", u"US"}, {2060, u"fr", u"BE"}, {1031, u"de", u"DE"}};

TEST(LocalesWindows, NomsIsoDesLocalesConnues) {
  for (const auto& c : kCas) {
    Chaine langue, pays;
    ASSERT_TRUE(NomsIsoLocale(c.locale, langue, pays)) << c.locale;
    EXPECT_EQ(langue, c.langue) << c.locale;
    EXPECT_EQ(pays, c.pays) << c.locale;
  }
}

TEST(LocalesWindows, LocaleInconnueSansNoms) {
  Chaine langue = u"x", pays = u"y";
  EXPECT_FALSE(NomsIsoLocale(0xFFFF, langue, pays));
  EXPECT_TRUE(langue.empty());
  EXPECT_TRUE(pays.empty());
}

}  // namespace

}  // namespace LocalesWindowsTest
