#include "platform/DatesHttp.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

namespace DatesHttpTest {

// Puts a time zone in force for the test, and the previous one back.
class TFuseauEssaiDates {
 public:
  explicit TFuseauEssaiDates(const char* AFuseau) {
    const char* ancien = std::getenv("TZ");
    FAvait = ancien != nullptr;
    if (FAvait) FAncien = ancien;
    setenv("TZ", AFuseau, 1);
    tzset();
  }
  ~TFuseauEssaiDates() {
    if (FAvait)
      setenv("TZ", FAncien.c_str(), 1);
    else
      unsetenv("TZ");
    tzset();
  }

 private:
  bool FAvait = false;
  std::string FAncien;
};

TDateTime Instant(int AAnnee, int AMois, int AJour, int AHeure, int AMinute, int ASeconde) {
  return EncodeDate(AAnnee, AMois, AJour) + EncodeTime(AHeure, AMinute, ASeconde, 0);
}

struct TCasEcriture {
  const char* Fuseau;
  TDateTime Locale;
  const char16_t* Texte;
};

TEST(DatesHttp, EcritEnHeureDeGreenwich) {
  const TCasEcriture cas[] = {
      {"UTC0", Instant(1994, 11, 6, 8, 49, 37), u"Sun, 06 Nov 1994 08:49:37 GMT"},
      // Paris in winter is one hour ahead, in summer two.
      {"CET-1CEST,M3.5.0,M10.5.0/3", Instant(2024, 1, 15, 10, 0, 0), u"Mon, 15 Jan 2024 09:00:00 GMT"},
      {"CET-1CEST,M3.5.0,M10.5.0/3", Instant(2024, 7, 1, 0, 30, 5), u"Sun, 30 Jun 2024 22:30:05 GMT"},
      // The fixed date in the past of the extended no-cache answers.
      {"CET-1CEST,M3.5.0,M10.5.0/3", EncodeDate(2001, 1, 1) + EncodeTime(11, 11, 11, 11),
       u"Mon, 01 Jan 2001 10:11:11 GMT"},
  };
  for (const auto& c : cas) {
    TFuseauEssaiDates fuseau(c.Fuseau);
    EXPECT_EQ(DateHttp(c.Locale), c.Texte) << c.Fuseau;
  }
}

TEST(DatesHttp, LitLesTroisFormesEnUtc) {
  TFuseauEssaiDates fuseau("CET-1CEST,M3.5.0,M10.5.0/3");
  const TDateTime attendu = Instant(1994, 11, 6, 9, 49, 37);
  for (const char16_t* texte :
       {u"Sun, 06 Nov 1994 08:49:37 GMT", u"Sunday, 06-Nov-94 08:49:37 GMT", u"Sun Nov  6 08:49:37 1994"}) {
    TDateTime lue = 0;
    ASSERT_TRUE(LireDateHttp(texte, lue)) << VersUtf8(texte);
    EXPECT_NEAR(lue, attendu, 1e-7) << VersUtf8(texte);
  }
}

TEST(DatesHttp, RefuseCeQuiNEstPasUneDate) {
  for (const char16_t* texte : {u"", u"hier", u"Sun, 06 Nov 1994 08:49:37", u"Sun, 06 Nov 1994 08:49:37 CET",
                                u"Sun, 31 Feb 1994 08:49:37 GMT", u"Sun, 06 Nov 1994 25:49:37 GMT",
                                u"Sun, 06 Nov 1994 08:49:37 GMT en plus", u"Xyz, 06 Nov 1994 08:49:37 GMT"}) {
    TDateTime lue = 42;
    EXPECT_FALSE(LireDateHttp(texte, lue)) << VersUtf8(texte);
    EXPECT_EQ(lue, 42);
  }
}

}  // namespace DatesHttpTest
