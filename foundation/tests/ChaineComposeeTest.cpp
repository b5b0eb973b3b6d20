#include "foundation/ChaineComposee.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/Exceptions.h"

namespace ChaineComposeeTest {

namespace {

TEST(ChaineComposee, Enumerations) {
  struct Cas {
    std::vector<Chaine> fragments;
    const char16_t* resultat;
  };
  const Cas kCas[] = {
      {{}, u""},
      {{u"a"}, u"a"},
      {{u"a", u"b"}, u"a et b"},
      {{u"a", u"b", u"c"}, u"a, b et c"},
      {{u"a", u"b", u"c", u"d"}, u"a, b, c et d"},
      {{u"a", u"b", u"c", u"d", u"e"}, u"a, b, c, d et e"},
  };
  for (const auto& c : kCas) {
    TypeChaineComposee chaine;
    chaine.Initialiser(u"$1", u"$1 et $2", u"$1, $2 et $3");
    for (const auto& f : c.fragments) chaine.Ajouter(f);
    EXPECT_EQ(chaine.Resultat(), c.resultat) << c.fragments.size();
    EXPECT_EQ(chaine.FNombreDeFragments, c.fragments.size());
  }
}

TEST(ChaineComposee, PrefixesEtSuffixes) {
  TypeChaineComposee chaine;
  chaine.Initialiser(u"la classe $1.", u"les classes $1 ou $2 !", u"<$1; $2 / $3>");
  chaine.Ajouter(u"6A");
  EXPECT_EQ(chaine.Resultat(), u"la classe 6A.");
  chaine.Ajouter(u"6B");
  EXPECT_EQ(chaine.Resultat(), u"les classes 6A ou 6B !");
  chaine.Ajouter(u"6C");
  chaine.Ajouter(u"6D");
  EXPECT_EQ(chaine.Resultat(), u"<6A; 6B; 6C / 6D>");
  EXPECT_EQ(chaine.FChaine1, u"6A; 6B");
  EXPECT_EQ(chaine.FChaine2, u"6C");
  EXPECT_EQ(chaine.FChaine3, u"6D");
}

TEST(ChaineComposee, InitialiserEfface) {
  TypeChaineComposee chaine;
  chaine.Initialiser(u"$1", u"$1 et $2", u"$1, $2 et $3");
  chaine.Ajouter(u"a");
  chaine.Initialiser(u"$1", u"$1 et $2", u"$1, $2 et $3");
  EXPECT_EQ(chaine.FNombreDeFragments, 0u);
  EXPECT_EQ(chaine.Resultat(), u"");
}

TEST(ChaineComposee, FormatsIncorrects) {
  struct Cas {
    const char16_t* un;
    const char16_t* deux;
    const char16_t* n;
    const char16_t* message;
  };
  const Cas kCas[] = {
      {u"sans marque", u"$1 et $2", u"$1, $2 et $3", u"Erreur de format de chaine composée \"sans marque\""},
      {u"$1", u"$2 et $1", u"$1, $2 et $3", u"Erreur de format de chaine composée \"$2 et $1\""},
      {u"$1", u"$1 seul", u"$1, $2 et $3", u"Erreur de format de chaine composée \"$1 seul\""},
      {u"$1", u"$1 et $2", u"$1, $3 et $2", u"Erreur de format de chaine composée \"$1, $3 et $2\""},
      {u"$1", u"$1 et $2", u"$1 et $2", u"Erreur de format de chaine composée \"$1 et $2\""},
  };
  for (const auto& c : kCas) {
    TypeChaineComposee chaine;
    try {
      chaine.Initialiser(c.un, c.deux, c.n);
      ADD_FAILURE() << VersUtf8(c.message);
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message(), c.message);
    }
  }
}

}  // namespace

}  // namespace ChaineComposeeTest
