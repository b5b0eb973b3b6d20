#include "platform/Variant.h"

#include <gtest/gtest.h>

namespace VariantTest {

namespace {

struct Cas {
  const char* nom;
  Variant valeur;
  Variant::Genre genre;
  const char16_t* texte;
};

TEST(Variant, GenreEtTexte) {
  const Cas kCas[] = {
      {"non affecte", Variant(), Variant::Genre::Vide, u""},
      {"null", Variant::Null(), Variant::Genre::Null, u""},
      {"entier", Variant(int32_t{-42}), Variant::Genre::Entier, u"-42"},
      {"entier 64", Variant(int64_t{5000000000}), Variant::Genre::Entier, u"5000000000"},
      {"cardinal", Variant(uint32_t{4294967295u}), Variant::Genre::Entier, u"4294967295"},
      {"reel", Variant(1.5), Variant::Genre::Reel, u"1,5"},
      {"vrai", Variant(true), Variant::Genre::Booleen, u"True"},
      {"faux", Variant(false), Variant::Genre::Booleen, u"False"},
      {"texte", Variant(u"école"), Variant::Genre::Texte, u"école"},
      {"texte vide", Variant(Chaine()), Variant::Genre::Texte, u""},
  };
  for (const auto& c : kCas) {
    EXPECT_EQ(c.valeur.GenreValeur(), c.genre) << c.nom;
    EXPECT_EQ(VarToStr(c.valeur), c.texte) << c.nom;
  }
}

TEST(Variant, SeulNullEstNull) {
  EXPECT_TRUE(VarIsNull(Variant::Null()));
  EXPECT_FALSE(VarIsNull(Variant()));
  EXPECT_FALSE(VarIsNull(Variant(u"")));
  EXPECT_FALSE(VarIsNull(Variant(int32_t{0})));
}

}  // namespace

}  // namespace VariantTest
