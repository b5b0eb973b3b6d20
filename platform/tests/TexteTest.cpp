#include "platform/Texte.h"

#include <gtest/gtest.h>

namespace TexteTest {

namespace {

struct CasAllerRetour {
  const char* nom;
  Chaine utf16;
  std::string utf8;
};

const CasAllerRetour kAllerRetour[] = {
    {"vide", u"", ""},
    {"ascii", u"abc", "abc"},
    {"e accent aigu", u"é", "\xC3\xA9"},
    {"euro", u"€", "\xE2\x82\xAC"},
    {"paire de substitution", u"\xD83D\xDE00", "\xF0\x9F\x98\x80"},
    {"dernier point de code", u"\xDBFF\xDFFF", "\xF4\x8F\xBF\xBF"},
    {"melange", u"a\u00E9\u20AC\xD83D\xDE00z", "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80z"},
    {"nul interieur", Chaine(u"a\0b", 3), std::string("a\0b", 3)},
    // Long runs of ASCII are converted by blocks: a character outside it at
    // each place of a block, and at the end.
    {"ascii long", u"0123456789abcdefghij", "0123456789abcdefghij"},
    {"accent apres un bloc", u"01234567\u00E9", "01234567\xC3\xA9"},
    {"accent dans un bloc", u"0123456789\u00E9bcdef", "0123456789\xC3\xA9" "bcdef"},
    {"caractere 0x80 dans un bloc", u"abcdefg\u0080hij", "abcdefg\xC2\x80hij"},
    {"paire apres un bloc", u"abcdefgh\xD83D\xDE00ij", "abcdefgh\xF0\x9F\x98\x80ij"},
    {"tout hors ascii", u"\u20AC\u20AC\u20AC\u20AC", "\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC"},
};

TEST(Texte, AllerRetourUtf8) {
  for (const auto& c : kAllerRetour) {
    EXPECT_EQ(VersUtf8(c.utf16), c.utf8) << c.nom;
    EXPECT_EQ(DepuisUtf8(c.utf8), c.utf16) << c.nom;
    EXPECT_TRUE(EstUtf8Valide(c.utf8)) << c.nom;
  }
}

TEST(Texte, SubstitutsIsolesDevenusRemplacement) {
  EXPECT_EQ(VersUtf8(u"\xD800"), "\xEF\xBF\xBD");
  EXPECT_EQ(VersUtf8(u"a\xDC00" u"b"), "a\xEF\xBF\xBD" "b");
  EXPECT_EQ(VersUtf8(u"\xDE00\xD83D"), "\xEF\xBF\xBD\xEF\xBF\xBD");
}

struct CasMalForme {
  const char* nom;
  std::string utf8;
  Chaine attendu;
};

const CasMalForme kMalFormes[] = {
    {"sequence tronquee en fin", "a\xC3", u"a\uFFFD"},
    {"continuation manquante", "\xC3\x28", u"\uFFFD("},
    {"forme trop longue", "\xC0\xAF", u"\uFFFD\uFFFD"},
    {"substitut encode", "\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},
    {"au-dela de U+10FFFF", "\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
    {"octet interdit", "\xFF" "a", u"\uFFFD" "a"},
    {"continuation seule", "\x80", u"\uFFFD"},
    {"euro tronque", "\xE2\x82", u"\uFFFD\uFFFD"},
};

TEST(Texte, Utf8MalFormeRemplaceParOctet) {
  for (const auto& c : kMalFormes) {
    EXPECT_EQ(DepuisUtf8(c.utf8), c.attendu) << c.nom;
    EXPECT_FALSE(EstUtf8Valide(c.utf8)) << c.nom;
  }
}

struct CasAnsi {
  const char* nom;
  Chaine texte;
  std::string octets;
};

const CasAnsi kAnsi[] = {
    {"ascii", u"abc", "abc"},
    {"e accent aigu", u"é", "\xE9"},
    {"euro", u"€", "\x80"},
    {"oe lie", u"Œœ", "\x8C\x9C"},
    {"guillemets", u"«»", "\xAB\xBB"},
    {"espace insecable", u"\u00A0", "\xA0"},
    {"y trema majuscule", u"Ÿ", "\x9F"},
};

TEST(Texte, TableCp1252) {
  for (const auto& c : kAnsi) {
    EXPECT_EQ(VersAnsi(c.texte), c.octets) << c.nom;
    EXPECT_EQ(DepuisAnsi(c.octets), c.texte) << c.nom;
  }
}

TEST(Texte, Cp1252CaracteresNonRepresentables) {
  EXPECT_EQ(VersAnsi(u"ł"), "?");
  EXPECT_EQ(VersAnsi(u"a\u0416b"), "a?b");
  // The five unassigned bytes keep their value as a control character.
  EXPECT_EQ(DepuisAnsi("\x81\x8D\x8F\x90\x9D"), u"\u0081\u008D\u008F\u0090\u009D");
}

}  // namespace

}  // namespace TexteTest
