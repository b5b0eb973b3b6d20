#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "platform/CheminsSysteme.h"

namespace CheminsSystemeTest {

TEST(CheminsSysteme, NormaliserChemin) {
  struct Cas {
    const char16_t* chemin;
    const char16_t* attendu;
  };
  const Cas kCas[] = {
      {u"/a/b/c", u"/a/b/c"},
      {u"\\a\\b\\", u"/a/b/"},
      {u"/a//b/./c", u"/a/b/c"},
      {u"/a/b/../c", u"/a/c"},
      {u"/../a", u"/a"},
      {u"a/../../b", u"../b"},
      {u"./", u"."},
      {u"/", u"/"},
      {u"", u""},
  };
  for (const Cas& c : kCas) EXPECT_EQ(NormaliserChemin(c.chemin), c.attendu) << VersUtf8(c.chemin);
}

TEST(CheminsSysteme, CheminCompletPartDuRepertoireCourant) {
  const Chaine courant = RepertoireCourant();
  EXPECT_EQ(CheminComplet(u"x\\y.txt"), NormaliserChemin(courant + u"/x/y.txt"));
  EXPECT_EQ(CheminComplet(u"/tmp/../etc/"), u"/etc/");
  // Drives mean nothing here: only the separators change.
  EXPECT_EQ(CheminComplet(u"C:\\Data\\x"), u"C:/Data/x");
}

TEST(CheminsSysteme, RacinesEtLecteurs) {
  EXPECT_TRUE(EstCheminEnracine(u"/a"));
  EXPECT_TRUE(EstCheminEnracine(u"\\\\serveur\\partage"));
  EXPECT_TRUE(EstCheminEnracine(u"d:y.txt"));
  EXPECT_FALSE(EstCheminEnracine(u"a/b"));
  EXPECT_FALSE(EstCheminEnracine(u"1:b"));
  EXPECT_EQ(CheminNatif(u"a\\é"), std::string("a/\xC3\xA9"));
}

TEST(CheminsSysteme, NomsConfines) {
  struct Cas {
    const char16_t* nom;
    bool confine;
  };
  const Cas kCas[] = {
      {u"a.txt", true}, {u"sous/a.txt", true}, {u"a/../b", true},     {u"./a", true},      {u"...", true},
      {u"", true},      {u"../a", false},      {u"a/../../b", false}, {u"..\\a", false},   {u"/etc/passwd", false},
      {u"\\a", false},  {u"C:a", false},       {u"a/..", true},       {u"a/../..", false},
  };
  for (const Cas& c : kCas) EXPECT_EQ(EstNomRelatifConfine(c.nom), c.confine) << VersUtf8(c.nom);
  EXPECT_FALSE(EstNomRelatifConfine(Chaine(u"a\0b", 3)));
}

}  // namespace CheminsSystemeTest
