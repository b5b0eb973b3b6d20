#include "foundation/Codage.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <set>

namespace CodageTest {

namespace {

const Chaine kLettres = u"ABCDEFHJKMNPQRSTUVWXYZ";
const Chaine kChiffres = u"2345789";
const Chaine kMinuscules = u"abcdefhjkmnpqrstuvwxyz";

}  // namespace

TEST(Codage, AlphabetSelonLesOptions) {
  struct Cas {
    bool chiffres, minuscules;
    Chaine alphabet;
  };
  const Cas cas[] = {{false, false, kLettres},
                     {true, false, kLettres + kChiffres},
                     {false, true, kLettres + kMinuscules},
                     {true, true, kLettres + kChiffres + kMinuscules}};
  for (const Cas& c : cas) {
    const Chaine code = TCustomCodage::GetRandomString(5000, false, c.chiffres, c.minuscules);
    ASSERT_EQ(code.size(), 5000u);
    const std::set<char16_t> vus(code.begin(), code.end());
    // Every character of the alphabet turns up, and nothing else.
    EXPECT_EQ(vus, std::set<char16_t>(c.alphabet.begin(), c.alphabet.end())) << c.chiffres << c.minuscules;
  }
}

TEST(Codage, SansRepetition) {
  const Chaine code = TCustomCodage::GetRandomString(10, true, false, false);
  ASSERT_EQ(code.size(), 10u);
  EXPECT_EQ(std::set<char16_t>(code.begin(), code.end()).size(), 10u);
  for (char16_t c : code) EXPECT_NE(kLettres.find(c), Chaine::npos);

  const Chaine presqueTout = TCustomCodage::GetRandomString(21, true, false, false);
  EXPECT_EQ(std::set<char16_t>(presqueTout.begin(), presqueTout.end()).size(), 21u);
  // 30 characters from 22 letters: repetitions cannot be avoided.
  const Chaine long_ = TCustomCodage::GetRandomString(30, true, false, false);
  EXPECT_EQ(long_.size(), 30u);
  EXPECT_LT(std::set<char16_t>(long_.begin(), long_.end()).size(), 30u);
}

TEST(Codage, LongueurNulleOuNegative) {
  EXPECT_EQ(TCustomCodage::GetRandomString(0, false, true, true), u"");
  EXPECT_EQ(TCustomCodage::GetRandomString(-3, true, true, true), u"");
}

TEST(Codage, TirageUniformeSurLAlphabet) {
  // 22 and 29 characters do not divide 256: taking a byte modulo the length
  // would favour the first characters by about 9 % and 11 %. Chi-square over
  // 21 or 28 degrees of freedom passes 80 with odds well under one in a
  // million, while either bias gives over 300.
  for (bool chiffres : {false, true}) {
    const Chaine alphabet = chiffres ? kLettres + kChiffres : kLettres;
    const int tirages = static_cast<int>(alphabet.size()) * 10000;
    const Chaine code = TCustomCodage::GetRandomString(tirages, false, chiffres, false);
    std::map<char16_t, int> comptes;
    for (char16_t c : code) ++comptes[c];
    double khi2 = 0;
    for (char16_t c : alphabet) {
      const double ecart = comptes[c] - 10000.0;
      khi2 += ecart * ecart / 10000.0;
    }
    EXPECT_LT(khi2, 80.0) << alphabet.size();
  }
}

TEST(Codage, IndependantDuGenerateurPseudoAleatoire) {
  // Codes must not follow from a seed that another part of the program sets.
  std::srand(1);
  const Chaine a = TCustomCodage::GetRandomString(24, false, true, true);
  std::srand(1);
  const Chaine b = TCustomCodage::GetRandomString(24, false, true, true);
  EXPECT_NE(a, b);
}

}  // namespace CodageTest
