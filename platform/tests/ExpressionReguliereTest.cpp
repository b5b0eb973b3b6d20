#include "platform/ExpressionReguliere.h"

#include <gtest/gtest.h>

#include "platform/Texte.h"

namespace ExpressionReguliereTest {

struct CasRemplacement {
  const char* nom;
  Chaine motif;
  Chaine texte;
  Chaine remplacement;
  Chaine attendu;
};

const CasRemplacement kRemplacements[] = {
    {"chiffres gardes", u"[^0-9]", u"12a3", u"", u"123"},
    {"remplacement non vide", u"[^0-9]", u"12a3b", u"x", u"12x3x"},
    {"texte vide", u"[^0-9]", u"", u"x", u""},
    {"rien a remplacer", u"[^0-9]", u"2024", u"x", u"2024"},
    {"tout remplace", u"[^0-9]", u"abc", u"-", u"---"},
    {"remplacement pris a la lettre", u"[^0-9]", u"1a2", u"$0\\1", u"1$0\\12"},
    {"casse comptee", u"[^a-z]", u"aBc", u"", u"ac"},
    {"blancs de \\s", u"[^\\s]", u"a \t\n\v\f\rb\u00A0", u"", u" \t\n\v\f\r"},
    {"barre oblique inverse dans la classe", u"[^a\\\\]", u"a\\b/", u"", u"a\\"},
    // A character outside the basic plane is two units, each replaced.
    {"paire de substitution", u"[^a]", u"a\U0001F600a", u"x", u"axxa"},
    {"demi-paire isolee", u"[^a]", Chaine(u"a") + Char(0xD800) + u"a", u"x", u"axa"},
    {"lettre accentuee", u"[^a-zA-Z]", u"\u00E9t\u00E9", u"_", u"_t_"},
};

TEST(ExpressionReguliere, RemplacerTout) {
  for (const auto& c : kRemplacements) {
    const TExpressionReguliere expression(c.motif);
    EXPECT_EQ(expression.RemplacerTout(c.texte, c.remplacement), c.attendu) << c.nom;
  }
}

TEST(ExpressionReguliere, ResultatPlusLongQueLaPlaceRetenue) {
  // Every unit of a long text becomes a long replacement: the first run
  // lacks room and the second gets the exact length.
  const TExpressionReguliere expression(u"[^0-9]");
  const Chaine texte(5000, u'a');
  const Chaine remplacement = u"&#233;&#233;";
  Chaine attendu;
  for (int i = 0; i < 5000; ++i) attendu += remplacement;
  EXPECT_EQ(expression.RemplacerTout(texte, remplacement), attendu);
}

TEST(ExpressionReguliere, MotifIncorrect) {
  try {
    TExpressionReguliere expression(u"[^0-9");
    FAIL() << "le motif a été compilé";
  } catch (const EExpressionReguliere& e) {
    const Chaine message = e.Message();
    EXPECT_NE(message.find(u"\"[^0-9\""), Chaine::npos) << VersUtf8(message);
    EXPECT_NE(message.find(u"position 6"), Chaine::npos) << VersUtf8(message);
  }
}

}  // namespace ExpressionReguliereTest
