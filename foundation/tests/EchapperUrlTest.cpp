#include "foundation/EchapperUrl.h"

#include <gtest/gtest.h>

#include "platform/EchappementUrl.h"
#include "platform/Exceptions.h"

namespace EchapperUrlTest {

TEST(EchapperUrl, PourcentEtFormulaire) {
  struct Cas {
    Chaine texte;
    Chaine pourcent;
    Chaine formulaire;
  };
  const Cas kCas[] = {
      {u"", u"", u""},
      {u"abc-XYZ_09.~", u"abc-XYZ_09.~", u"abc-XYZ_09.~"},
      {u"a b  c", u"a%20b%20%20c", u"a+b++c"},
      {u"100%", u"100%25", u"100%25"},
      {u"%20", u"%2520", u"%2520"},
      {u"a+b", u"a+b", u"a%2Bb"},
      {u"é", u"%C3%A9", u"%C3%A9"},
      {u"€ \U0001F600", u"%E2%82%AC%20%F0%9F%98%80", u"%E2%82%AC+%F0%9F%98%80"},
      {u"https://h/p q?x=1 2&y#f",
       u"https://h/p%20q?x=1 2&y#f",
       u"https:%2F%2Fh%2Fp+q%3Fx=1+2%26y%23f"},
      {u"a&b=c;d", u"a%26b=c;d", u"a%26b=c;d"},
      {u"<\"{|}\\^`[]>", u"%3C%22%7B%7C%7D%5C%5E%60%5B%5D%3E", u"%3C%22%7B%7C%7D%5C%5E%60%5B%5D%3E"},
      {Chaine(u"a\0b\tc\r\n", 7), u"a%00b%09c%0D%0A", u"a%00b%09c%0D%0A"},
  };
  for (const Cas& c : kCas) {
    EXPECT_EQ(Stockage::EchapperUrlPourcent(c.texte), c.pourcent) << VersUtf8(c.texte);
    EXPECT_EQ(Stockage::EchapperUrlFormulaire(c.texte), c.formulaire) << VersUtf8(c.texte);
  }
}

TEST(EchapperUrl, IndicateursDonnes) {
  EXPECT_EQ(Stockage::EchapperUrl(u"a b%/?", 0), u"a%20b%/?");
  EXPECT_EQ(Stockage::EchapperUrl(u"a b%/?", URL_ESCAPE_SEGMENT_ONLY), u"a%20b%%2F%3F");
  EXPECT_EQ(Stockage::EchapperUrl(u"a b%/?", URL_ESCAPE_PERCENT | URL_ESCAPE_SEGMENT_ONLY), u"a%20b%25%2F%3F");
}

TEST(EchapperUrl, IndicateurInconnuLeveUneErreurSysteme) {
  try {
    Stockage::EchapperUrl(u"a", 0x04000000);
    FAIL() << "no exception";
  } catch (const EOSError& e) {
    EXPECT_EQ(e.Message(), u"Echappement d'URL impossible (erreur système 80070057)");
  }
}

}  // namespace EchapperUrlTest
