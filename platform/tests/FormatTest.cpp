#include "platform/Format.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>

#include "platform/Exceptions.h"

namespace FormatTest {

namespace {

struct CasFormat {
  const char* nom;
  Chaine resultat;
  Chaine attendu;
};

const Chaine kTexte = u"abcdef";

TEST(Format, Specificateurs) {
  const CasFormat kCas[] = {
      {"entier", Format(u"%d", {42}), u"42"},
      {"largeur", Format(u"%5d", {42}), u"   42"},
      {"a gauche", Format(u"%-5d|", {42}), u"42   |"},
      {"largeur trop petite", Format(u"%1d", {12345}), u"12345"},
      {"negatif", Format(u"%d", {-5}), u"-5"},
      {"precision entiere", Format(u"%.3d", {-5}), u"-005"},
      {"entier 64 bits", Format(u"%d", {std::numeric_limits<int64_t>::min()}), u"-9223372036854775808"},
      {"non signe 64 bits", Format(u"%d", {std::numeric_limits<uint64_t>::max()}), u"18446744073709551615"},
      {"u", Format(u"%u", {42u}), u"42"},
      {"u negatif 32 bits", Format(u"%u", {-1}), u"4294967295"},
      {"hexa", Format(u"%x", {255}), u"FF"},
      {"hexa 8 chiffres", Format(u"%.8x", {255}), u"000000FF"},
      {"hexa largeur", Format(u"%4x", {255}), u"  FF"},
      {"hexa negatif", Format(u"%x", {-1}), u"FFFFFFFF"},
      {"hexa 64 bits", Format(u"%x", {0x123456789ABCull}), u"123456789ABC"},
      {"hexa X", Format(u"%X", {171}), u"AB"},
      {"texte", Format(u"<%s>", {u"abc"}), u"<abc>"},
      {"texte Chaine", Format(u"%s", {kTexte}), u"abcdef"},
      {"texte largeur", Format(u"%5s", {u"ab"}), u"   ab"},
      {"texte a gauche", Format(u"%-5s|", {u"ab"}), u"ab   |"},
      {"texte tronque", Format(u"%.2s", {kTexte}), u"ab"},
      {"texte vide", Format(u"[%s]", {u""}), u"[]"},
      {"caractere", Format(u"%s%s", {u'x', u'é'}), u"xé"},
      {"indices", Format(u"%0:s-%1:s-%0:s", {u"a", u"b"}), u"a-b-a"},
      {"apres un indice", Format(u"%1:s %s", {u"a", u"b", u"c"}), u"b c"},
      {"indice puis largeur", Format(u"[%0:4d]", {7}), u"[   7]"},
      {"indice a gauche", Format(u"[%0:-4d]", {7}), u"[7   ]"},
      {"etoile", Format(u"%*d", {5, 42}), u"   42"},
      {"etoile precision", Format(u"%.*f", {1, 2.25}), u"2,3"},
      {"pourcent", Format(u"100 %%", {}), u"100 %"},
      {"sans specificateur", Format(u"abc", {}), u"abc"},
      {"reel 3 decimales", Format(u"%.3f", {1.5}), u"1,500"},
      {"reel par defaut", Format(u"%f", {1.5}), u"1,50"},
      {"reel 0 decimale", Format(u"%.0f", {2.5}), u"3"},
      {"reel largeur", Format(u"%8.2f", {-1.5}), u"   -1,50"},
      {"exposant", Format(u"%e", {1.5}), u"1,50000000000000E+000"},
      {"exposant precision", Format(u"%.3e", {1234.5}), u"1,23E+003"},
      {"general", Format(u"%g", {0.1}), u"0,1"},
      {"general entier", Format(u"%g", {1234.0}), u"1234"},
      {"nombre", Format(u"%n", {1234567.891}), u"1\u00A0234\u00A0567,89"},
      {"nombre 0 decimale", Format(u"%.0n", {1234.5}), u"1\u00A0235"},
      {"monnaie", Format(u"%m", {1234.5}), u"1\u00A0234,50 €"},
      {"monnaie negative", Format(u"%m", {-1234.5}), u"-1\u00A0234,50 €"},
      {"pointeur nul", Format(u"%p", {static_cast<const void*>(nullptr)}), Chaine(sizeof(void*) * 2, u'0')},
      {"pointeur", Format(u"%p", {reinterpret_cast<const void*>(uintptr_t{0xABCD})}),
       Chaine(sizeof(void*) * 2 - 4, u'0') + u"ABCD"},
      {"melange", Format(u"%s a %d ans et %.1f kg", {u"Paul", 12, 40.25}), u"Paul a 12 ans et 40,3 kg"},
  };
  for (const auto& c : kCas) EXPECT_EQ(c.resultat, c.attendu) << c.nom;
}

TEST(Format, ArgumentIncompatible) {
  struct CasErreur {
    const char* nom;
    Chaine format;
    std::function<Chaine(ChaineVue)> formater;
  };
  const CasErreur kErreurs[] = {
      {"texte pour d", u"%d", [](ChaineVue f) { return Format(f, {u"abc"}); }},
      {"entier pour f", u"%f", [](ChaineVue f) { return Format(f, {1}); }},
      {"entier pour s", u"%s", [](ChaineVue f) { return Format(f, {1}); }},
      {"booleen pour s", u"%s", [](ChaineVue f) { return Format(f, {true}); }},
      {"booleen pour d", u"%d", [](ChaineVue f) { return Format(f, {true}); }},
      {"reel pour d", u"%d", [](ChaineVue f) { return Format(f, {1.5}); }},
      {"caractere pour d", u"%d", [](ChaineVue f) { return Format(f, {u'a'}); }},
      {"texte pour p", u"%p", [](ChaineVue f) { return Format(f, {u"x"}); }},
      {"sans argument", u"%d", [](ChaineVue f) { return Format(f, {}); }},
      {"argument manquant", u"%s%s", [](ChaineVue f) { return Format(f, {u"a"}); }},
      {"indice hors limites", u"%2:d", [](ChaineVue f) { return Format(f, {1}); }},
      {"pourcent final", u"abc%", [](ChaineVue f) { return Format(f, {1}); }},
      {"type inconnu", u"%y", [](ChaineVue f) { return Format(f, {1}); }},
      {"etoile non entiere", u"%*d", [](ChaineVue f) { return Format(f, {u"x", 1}); }},
      {"etoile negative", u"%*d", [](ChaineVue f) { return Format(f, {-3, 1}); }},
      {"precision sans type", u"%.2", [](ChaineVue f) { return Format(f, {1}); }},
      // Pictures come from language modules: a width or a precision beyond
      // 4096 characters is not a picture the program writes.
      {"largeur demesuree", u"%s %2000000000d", [](ChaineVue f) { return Format(f, {u"a", 1}); }},
      {"largeur juste au-dela", u"%4097s", [](ChaineVue f) { return Format(f, {u"a"}); }},
      {"largeur a gauche au-dela", u"%-4097s", [](ChaineVue f) { return Format(f, {u"a"}); }},
      {"largeur apres indice au-dela", u"%0:4097s", [](ChaineVue f) { return Format(f, {u"a"}); }},
      {"precision au-dela", u"%.4097d", [](ChaineVue f) { return Format(f, {1}); }},
      {"precision hexa au-dela", u"%.100000x", [](ChaineVue f) { return Format(f, {1}); }},
      {"precision reelle au-dela", u"%.5000f", [](ChaineVue f) { return Format(f, {1.5}); }},
      {"largeur etoile au-dela", u"%*d", [](ChaineVue f) { return Format(f, {4097, 1}); }},
      {"precision etoile au-dela", u"%.*s", [](ChaineVue f) { return Format(f, {2000000000, u"a"}); }},
  };
  for (const auto& c : kErreurs) {
    try {
      c.formater(c.format);
      ADD_FAILURE() << "pas d'exception : " << c.nom;
    } catch (const EConvertError& e) {
      EXPECT_EQ(e.Message(), u"Format '" + c.format + u"' incorrect ou incompatible avec l'argument") << c.nom;
    }
  }
}

TEST(Format, LargeurEtPrecisionJusquALaLimite) {
  EXPECT_EQ(Format(u"%4096d", {7}), Chaine(4095, u' ') + u"7");
  EXPECT_EQ(Format(u"%-*s|", {4096, u"a"}), u"a" + Chaine(4095, u' ') + u"|");
  EXPECT_EQ(Format(u"%.4096d", {7}), Chaine(4095, u'0') + u"7");
  EXPECT_EQ(Format(u"%.4096s", {u"abc"}), u"abc");
}

TEST(Format, MessageExact) {
  try {
    Format(u"%d", {u"abc"});
    FAIL();
  } catch (const EConvertError& e) {
    EXPECT_EQ(e.Message(), u"Format '%d' incorrect ou incompatible avec l'argument");
  }
}

}  // namespace

}  // namespace FormatTest
