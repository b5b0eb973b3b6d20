#include "http/CheminsRequeteHttp.h"

#include <gtest/gtest.h>

namespace CheminsRequeteHttpTest {

TEST(CheminsRequeteHttp, CheminSousRacine) {
  const struct {
    const char16_t* Chemin;
    const char16_t* Fichier;  // nullptr: refused
  } cas[] = {
      {u"/a/b.txt", u"/srv/www/a/b.txt"},
      {u"a\\b.txt", u"/srv/www/a/b.txt"},
      {u"/a%20b+c.txt", u"/srv/www/a b+c.txt"},
      {u"/./a//b.txt", u"/srv/www/a/b.txt"},
      {u"/", u"/srv/www"},
      {u"/%C3%A9t%C3%A9.txt", u"/srv/www/été.txt"},
      {u"/../etc/passwd", nullptr},
      {u"/a/../../etc/passwd", nullptr},
      {u"/%2e%2e%2fetc/passwd", nullptr},
      {u"/..%5cetc%5cpasswd", nullptr},
      {u"/a/..", nullptr},
      {u"/a%00.txt", nullptr},
      {u"/C:/Windows/win.ini", nullptr},
      {u"/a.txt:flux", nullptr},
      {u"//serveur/partage", nullptr},
      {u"/%2fetc/passwd", nullptr},
      // Decoded once: an escaped "%" stays a "%" and is no escape.
      {u"/%252e%252e/x", u"/srv/www/%2e%2e/x"},
  };
  for (const auto& c : cas) {
    Chaine fichier = u"?";
    EXPECT_EQ(CheminSousRacine(u"/srv/www/", c.Chemin, fichier), c.Fichier != nullptr) << VersUtf8(c.Chemin);
    EXPECT_EQ(fichier, c.Fichier != nullptr ? Chaine(c.Fichier) : Chaine()) << VersUtf8(c.Chemin);
  }
  Chaine fichier;
  EXPECT_FALSE(CheminSousRacine(u"", u"/a.txt", fichier));
}

// A stored path is taken as it is: its "%" are part of its names, and an
// escaped ".." is a name, not a climb.
TEST(CheminsRequeteHttp, CheminStockeNonDecode) {
  const struct {
    const char16_t* Chemin;
    const char16_t* Fichier;
  } cas[] = {
      {u"Doc\\100%25 net.pdf", u"/srv/www/Doc/100%25 net.pdf"},
      {u"%2e%2e\\x", u"/srv/www/%2e%2e/x"},
      {u"a+b.txt", u"/srv/www/a+b.txt"},
      {u"..\\etc\\passwd", nullptr},
      {u"a\\..\\..\\b", nullptr},
      {u"\\\\serveur\\partage", nullptr},
      {u"C:\\Windows", nullptr},
  };
  for (const auto& c : cas) {
    Chaine fichier = u"?";
    EXPECT_EQ(CheminSousRacine(u"/srv/www", c.Chemin, fichier, false), c.Fichier != nullptr) << VersUtf8(c.Chemin);
    EXPECT_EQ(fichier, c.Fichier != nullptr ? Chaine(c.Fichier) : Chaine()) << VersUtf8(c.Chemin);
  }
  Chaine fichier;
  const Chaine avecNul(u"a\0b", 3);
  EXPECT_FALSE(CheminSousRacine(u"/srv/www", avecNul, fichier, false));
}

}  // namespace CheminsRequeteHttpTest
