#include <gtest/gtest.h>

#include "shell/EncodageSetOf.h"

namespace EncodageSetOfTest {

namespace {

TypeByteSet Ensemble(std::initializer_list<int> AMembres) {
  TypeByteSet e;
  for (int m : AMembres) e.Inclure(static_cast<uint8_t>(m));
  return e;
}

TEST(EncodageSetOf, Encoder) {
  struct Cas {
    std::initializer_list<int> membres;
    const char16_t* texte;
  };
  const Cas cas[] = {{{1, 2, 3, 7}, u"[1..3,7]"}, {{4}, u"[4]"},           {{}, u"[]"},
                     {{254, 255}, u"[254..255]"}, {{0, 2, 4}, u"[0,2,4]"}, {{0, 1, 255}, u"[0..1,255]"}};
  for (const Cas& c : cas) {
    Chaine texte;
    EXPECT_TRUE(TEncodageSetOf::EncoderSetOfEnCHaine(texte, Ensemble(c.membres)));
    EXPECT_EQ(texte, c.texte);
  }
}

TEST(EncodageSetOf, Decoder) {
  struct Cas {
    const char16_t* texte;
    bool resultat;
    std::initializer_list<int> membres;
  };
  const Cas cas[] = {
      {u"[1..3,7]", true, {1, 2, 3, 7}},
      {u" [ 4 , 6..7 ] ", true, {4, 6, 7}},
      {u"[]", true, {}},
      {u"[3..1]", true, {}},
      {u"1,2", false, {}},
      {u"[1,x]", false, {1}},
      {u"[", false, {}},
      {u"[1..2..3]", false, {}},
      {u"[257]", true, {1}},
      {u"[2..a]", false, {}},
  };
  for (const Cas& c : cas) {
    TypeByteSet e = Ensemble({9});
    EXPECT_EQ(TEncodageSetOf::DecoderChaineEnSetOf(c.texte, e), c.resultat) << VersUtf8(c.texte);
    EXPECT_TRUE(e == Ensemble(c.membres)) << VersUtf8(c.texte);
  }
}

}  // namespace

}  // namespace EncodageSetOfTest
