#include <gtest/gtest.h>

#include "platform/SansAccents.h"

namespace SansAccentsTest {

TEST(SansAccents, ComparerTextesSansAccents) {
  struct Cas {
    Chaine a, b;
    int attendu;
  };
  const Cas cas[] = {
      {u"Élève", u"ELEVE", 0},
      // Precomposed and combining forms are the same text.
      {u"e\u0301cole", u"école", 0},
      {u"eleve", u"elevf", -1},
      {u"a-b", u"ab", -1},
      {u"a b", u"ab", -1},
      {u"Ab", u"aa", 1},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(ComparerTextesSansAccents(c.a, c.b), c.attendu) << VersUtf8(c.a) << " / " << VersUtf8(c.b);
}

TEST(SansAccents, SansDiacritiques) {
  struct Cas {
    Chaine texte, attendu;
  };
  const Cas cas[] = {
      {u"Élève à Noël", u"Eleve a Noel"},
      {u"ﬁn²", u"fin2"},
      {u"a\u00A0b", u"a b"},
      {u"ø ł € œ", u"ø ł € œ"},
      {u"", u""},
      {u"\U0001D400", u"A"},  // a mathematical letter outside the BMP
  };
  for (const Cas& c : cas) EXPECT_EQ(SansDiacritiques(c.texte), c.attendu) << VersUtf8(c.texte);
}

}  // namespace SansAccentsTest
