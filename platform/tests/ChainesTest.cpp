#include "platform/Chaines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <thread>
#include <vector>

namespace ChainesTest {

namespace {

int Signe(int AValeur) { return (AValeur > 0) - (AValeur < 0); }

struct CasTrim {
  Chaine texte, trim, gauche, droite;
};

const CasTrim kTrim[] = {
    {u"", u"", u"", u""},
    {u"abc", u"abc", u"abc", u"abc"},
    {u"  abc  ", u"abc", u"abc  ", u"  abc"},
    {u"\t a b \t\r\n", u"a b", u"a b \t\r\n", u"\t a b"},
    {Chaine(u"\0\x1F" u"x\x01", 4), u"x", u"x\x01", Chaine(u"\0\x1Fx", 3)},
    {u" \t ", u"", u"", u""},
    // Only characters up to U+0020 are blanks: the no-break space stays.
    {u"\u00A0a\u00A0", u"\u00A0a\u00A0", u"\u00A0a\u00A0", u"\u00A0a\u00A0"},
};

TEST(Chaines, Trim) {
  for (const auto& c : kTrim) {
    EXPECT_EQ(Trim(c.texte), c.trim) << VersUtf8(c.texte);
    EXPECT_EQ(TrimLeft(c.texte), c.gauche) << VersUtf8(c.texte);
    EXPECT_EQ(TrimRight(c.texte), c.droite) << VersUtf8(c.texte);
  }
}

TEST(Chaines, CasseAscii) {
  EXPECT_EQ(UpperCase(u"abc-xyz é"), u"ABC-XYZ é");
  EXPECT_EQ(LowerCase(u"ABC-XYZ É"), u"abc-xyz É");
  EXPECT_EQ(UpperCase(u""), u"");
}

struct CasCasse {
  Chaine texte, majuscules, minuscules;
};

const CasCasse kCasseLinguistique[] = {
    {u"é", u"É", u"é"},
    {u"école", u"ÉCOLE", u"école"},
    {u"àçœÿ", u"ÀÇŒŸ", u"àçœÿ"},
    {u"ÀÇŒŸ", u"ÀÇŒŸ", u"àçœÿ"},
    {u"straße", u"STRASSE", u"straße"},
    {u"Ça Va", u"ÇA VA", u"ça va"},
    {u"", u"", u""},
    // ASCII only: letters change, signs and digits stay.
    {u"Notes[ePeriode1].Ident_2 @z{}", u"NOTES[EPERIODE1].IDENT_2 @Z{}", u"notes[eperiode1].ident_2 @z{}"},
    {u"\xD801\xDC28", u"\xD801\xDC00", u"\xD801\xDC28"},  // Deseret, outside the BMP
};

TEST(Chaines, CasseLinguistique) {
  for (const auto& c : kCasseLinguistique) {
    EXPECT_EQ(AnsiUpperCase(c.texte), c.majuscules) << VersUtf8(c.texte);
    EXPECT_EQ(AnsiLowerCase(c.texte), c.minuscules) << VersUtf8(c.texte);
  }
}

struct CasComparaison {
  Chaine a, b;
  int attendu;
};

const CasComparaison kCompareStr[] = {
    {u"a", u"b", -1}, {u"b", u"a", 1},     {u"A", u"a", -1}, {u"abc", u"ab", 1},
    {u"", u"", 0},    {u"abc", u"abc", 0}, {u"é", u"z", 1},  {u"", u"a", -1},
};

// Letters compare as capitals, so '[' (0x5B) follows 'a' (as 'A', 0x41).
const CasComparaison kCompareText[] = {
    {u"abc", u"ABC", 0}, {u"a", u"B", -1},  {u"B", u"a", 1},   {u"é", u"É", 1},
    {u"ab", u"ABC", -1}, {u"[", u"a", 1},  {u"Zz", u"zZ", 0}, {u"", u"", 0},
};

TEST(Chaines, ComparaisonsParUnites) {
  for (const auto& c : kCompareStr)
    EXPECT_EQ(Signe(CompareStr(c.a, c.b)), c.attendu) << VersUtf8(c.a) << " / " << VersUtf8(c.b);
  for (const auto& c : kCompareText) {
    EXPECT_EQ(Signe(CompareText(c.a, c.b)), c.attendu) << VersUtf8(c.a) << " / " << VersUtf8(c.b);
    EXPECT_EQ(SameText(c.a, c.b), c.attendu == 0) << VersUtf8(c.a) << " / " << VersUtf8(c.b);
  }
}

const CasComparaison kAnsiCompareText[] = {
    {u"école", u"Ecole", 1},  {u"Ecole", u"école", -1}, {u"ECOLE", u"ecole", 0},
    {u"école", u"ÉCOLE", 0},  {u"ecole", u"école", -1}, {u"éa", u"eb", -1},
    {u"Zèbre", u"abeille", 1}, {u"côte", u"cote", 1},   {u"", u"a", -1},
    // Composed and decomposed accents are the same text.
    {u"e\u0301cole", u"École", 0},
};

const CasComparaison kAnsiCompareStr[] = {
    {u"a", u"A", -1},         {u"A", u"b", -1},         {u"ecole", u"Ecole", -1},
    {u"e", u"é", -1},         {u"école", u"école", 0},  {u"école", u"ecole", 1},
    {u"Ecole", u"école", -1},
};

TEST(Chaines, ComparaisonsLinguistiques) {
  for (const auto& c : kAnsiCompareText) {
    EXPECT_EQ(Signe(AnsiCompareText(c.a, c.b)), c.attendu) << VersUtf8(c.a) << " / " << VersUtf8(c.b);
    EXPECT_EQ(AnsiSameText(c.a, c.b), c.attendu == 0) << VersUtf8(c.a) << " / " << VersUtf8(c.b);
  }
  for (const auto& c : kAnsiCompareStr)
    EXPECT_EQ(Signe(AnsiCompareStr(c.a, c.b)), c.attendu) << VersUtf8(c.a) << " / " << VersUtf8(c.b);
}

TEST(Chaines, TriDeMotsFrancais) {
  std::vector<Chaine> mots = {u"zèbre", u"été",   u"Ecole", u"être",  u"abricot", u"Zoo",  u"côté",
                              u"école", u"eclair", u"cote", u"coté",  u"côte",    u"Été",  u"etre",
                              u"Œuvre", u"oeuf",   u"ça",   u"cab"};
  std::stable_sort(mots.begin(), mots.end(),
                   [](const Chaine& a, const Chaine& b) { return AnsiCompareText(a, b) < 0; });
  const std::vector<Chaine> kAttendu = {u"abricot", u"ça",   u"cab",  u"cote", u"coté", u"côte",
                                        u"côté",    u"eclair", u"Ecole", u"école", u"été", u"Été",
                                        u"etre",    u"être", u"oeuf", u"Œuvre", u"zèbre", u"Zoo"};
  EXPECT_EQ(mots, kAttendu);
}

TEST(Chaines, TraitsEtApostrophesDepartagentSeulement) {
  EXPECT_NE(AnsiCompareText(u"coop", u"co-op"), 0);
  EXPECT_NE(AnsiCompareStr(u"coop", u"co-op"), 0);
  // Ignored at first, so both sort between "coo" and "cop".
  for (const Chaine& mot : {Chaine(u"coop"), Chaine(u"co-op")}) {
    EXPECT_LT(AnsiCompareText(u"coo", mot), 0);
    EXPECT_LT(AnsiCompareText(mot, u"cop"), 0);
  }
  EXPECT_LT(AnsiCompareText(u"l'arbre", u"lb"), 0);
  EXPECT_GT(AnsiCompareText(u"l'arbre", u"la"), 0);
}

TEST(Chaines, ComparaisonsLinguistiquesDepuisPlusieursThreads) {
  std::vector<std::thread> threads;
  std::vector<int> erreurs(4, 0);
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([t, &erreurs] {
      for (int i = 0; i < 500; ++i) {
        if (AnsiCompareText(u"école", u"ECOLE") <= 0) ++erreurs[static_cast<size_t>(t)];
        if (AnsiCompareStr(u"a", u"A") >= 0) ++erreurs[static_cast<size_t>(t)];
      }
    });
  for (auto& t : threads) t.join();
  EXPECT_EQ(erreurs, std::vector<int>(4, 0));
}

struct CasPos {
  Chaine sous, texte;
  int depart, attendu;
};

const CasPos kPos[] = {
    {u"b", u"abc", 1, 2},    {u"x", u"abc", 1, 0},   {u"", u"abc", 1, 0},     {u"a", u"abca", 2, 4},
    {u"a", u"abc", 0, 0},    {u"a", u"abc", 4, 0},   {u"bc", u"abc", 2, 2},   {u"abcd", u"abc", 1, 0},
    {u"c", u"abc", 3, 3},    {u"a", u"", 1, 0},      {u"é", u"aéé", 3, 3},    {u"abc", u"abc", 1, 1},
};

TEST(Chaines, Pos) {
  for (const auto& c : kPos)
    EXPECT_EQ(Pos(c.sous, c.texte, c.depart), c.attendu)
        << VersUtf8(c.sous) << " dans " << VersUtf8(c.texte) << " depuis " << c.depart;
  EXPECT_EQ(Pos(u"c", u"abc"), 3);
}

struct CasCopy {
  int index, nombre;
  Chaine attendu;
};

const CasCopy kCopy[] = {
    {2, 3, u"bcd"}, {0, 3, u"abc"}, {-5, 3, u"abc"}, {5, 10, u"ef"},
    {7, 1, u""},    {2, -1, u""},   {6, 1, u"f"},    {2, 0, u""},
    {1, std::numeric_limits<int>::max(), u"abcdef"},
};

TEST(Chaines, Copy) {
  for (const auto& c : kCopy)
    EXPECT_EQ(Copy(u"abcdef", c.index, c.nombre), c.attendu) << c.index << ", " << c.nombre;
  EXPECT_EQ(Copy(u"", 1, 1), u"");
}

struct CasRemplacement {
  Chaine texte, ancien, nouveau;
  bool tout, ignorerCasse;
  Chaine attendu;
};

const CasRemplacement kRemplacements[] = {
    {u"a-b-c", u"-", u"+", true, false, u"a+b+c"},
    {u"a-b-c", u"-", u"+", false, false, u"a+b-c"},
    {u"Abc abc", u"ABC", u"x", true, true, u"x x"},
    {u"Abc abc", u"abc", u"x", true, false, u"Abc x"},
    {u"Été été", u"ÉTÉ", u"x", true, true, u"x x"},
    {u"abc", u"", u"x", true, false, u"abc"},
    {u"aaa", u"a", u"aa", true, false, u"aaaaaa"},
    {u"aaaa", u"aa", u"b", true, false, u"bb"},
    {u"abc", u"abc", u"", true, false, u""},
    {u"abc", u"x", u"y", true, true, u"abc"},
    {u"", u"a", u"b", true, false, u""},
    {u"x\xD801\xDC28y", u"\xD801\xDC00", u"-", true, true, u"x-y"},
};

TEST(Chaines, StringReplace) {
  for (const auto& c : kRemplacements)
    EXPECT_EQ(StringReplace(c.texte, c.ancien, c.nouveau, c.tout, c.ignorerCasse), c.attendu)
        << VersUtf8(c.texte) << " : " << VersUtf8(c.ancien) << " -> " << VersUtf8(c.nouveau);
}

TEST(Chaines, StringOfCharEtQuotedStr) {
  EXPECT_EQ(StringOfChar(u'x', 3), u"xxx");
  EXPECT_EQ(StringOfChar(u'é', 1), u"é");
  EXPECT_EQ(StringOfChar(u'x', 0), u"");
  EXPECT_EQ(StringOfChar(u'x', -1), u"");
  EXPECT_EQ(QuotedStr(u"l'ami"), u"'l''ami'");
  EXPECT_EQ(QuotedStr(u""), u"''");
  EXPECT_EQ(QuotedStr(u"''"), u"''''''");
}

struct CasHexa {
  uint64_t valeur;
  int chiffres;
  Chaine attendu;
};

const CasHexa kHexa[] = {
    {255, 2, u"FF"},
    {255, 8, u"000000FF"},
    {0, 0, u"0"},
    {0, 4, u"0000"},
    {0x1F, 1, u"1F"},
    {0xABC, 2, u"ABC"},
    {std::numeric_limits<uint64_t>::max(), 1, u"FFFFFFFFFFFFFFFF"},
    {0xDEADBEEF, -3, u"DEADBEEF"},
};

TEST(Chaines, IntToHex) {
  for (const auto& c : kHexa) EXPECT_EQ(IntToHex(c.valeur, c.chiffres), c.attendu) << c.valeur;
}

}  // namespace

}  // namespace ChainesTest
