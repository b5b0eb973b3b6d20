#include "platform/DatesHttp.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/tests/FuseauHoraireEssai.h"

namespace DatesHttpTest {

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
    TFuseauHoraireEssai fuseau(c.Fuseau);
    EXPECT_EQ(DateHttp(c.Locale), c.Texte) << c.Fuseau;
  }
}

// Texts are kept per local second: the same text within a second, the next
// one from its end on, and none kept across a change of time zone.
TEST(DatesHttp, UnTexteParSecondeEtParFuseau) {
  const TDateTime seconde = Instant(2024, 3, 10, 23, 59, 59);
  struct Cas {
    const char* Fuseau;
    int Millisecondes;
    const char16_t* Texte;
  };
  const Cas cas[] = {
      {"UTC0", 0, u"Sun, 10 Mar 2024 23:59:59 GMT"},
      {"UTC0", 999, u"Sun, 10 Mar 2024 23:59:59 GMT"},
      {"UTC0", 1000, u"Mon, 11 Mar 2024 00:00:00 GMT"},
      {"CET-1CEST,M3.5.0,M10.5.0/3", 1000, u"Sun, 10 Mar 2024 23:00:00 GMT"},
      {"CET-1CEST,M3.5.0,M10.5.0/3", 0, u"Sun, 10 Mar 2024 22:59:59 GMT"},
      {"UTC0", 0, u"Sun, 10 Mar 2024 23:59:59 GMT"},
  };
  for (const Cas& c : cas) {
    TFuseauHoraireEssai fuseau(c.Fuseau);
    // Twice: written, then taken from what was kept.
    for (int i = 0; i < 2; ++i)
      EXPECT_EQ(DateHttp(seconde + c.Millisecondes / 86400000.0), c.Texte) << c.Fuseau << " " << c.Millisecondes;
  }
  EXPECT_EQ(DateHttpUtc(784111777), u"Sun, 06 Nov 1994 08:49:37 GMT");
  EXPECT_EQ(DateHttpUtc(0), u"Thu, 01 Jan 1970 00:00:00 GMT");
}

TEST(DatesHttp, LitLesTroisFormesEnUtc) {
  TFuseauHoraireEssai fuseau("CET-1CEST,M3.5.0,M10.5.0/3");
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
