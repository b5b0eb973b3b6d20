#include "foundation/Mathematique.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#include "platform/ErreursCalcul.h"

namespace MathematiqueTest {

namespace {

using M = TMethodesMathematique;

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr int32_t kMin32 = std::numeric_limits<int32_t>::min();

template <typename T>
struct CasAddition {
  T resultat;
  T increment;
  T attendu;
  bool deborde;
};

TEST(Mathematique, IncrementerSansDebordement16) {
  const CasAddition<int16_t> cas[] = {
      {32000, 1000, 32767, false},     // past plus infinity
      {32000, 767, 32767, false},      // reaching it exactly
      {32000, 766, 32766, false},
      {-32000, -1000, -32766, true},   // through the bottom: one above minus infinity
      {-32000, -767, -32766, true},    // landing on minus infinity counts as through
      {-32000, -766, -32766, false},
      {5, 32767, 32767, false},        // an infinite increment is stored
      {5, -32767, -32767, true},
      {-32767, 5, -32767, true},       // an infinite value stays
      {32767, -5, 32767, false},
      {32767, -32767, 32767, false},   // ... even against the other infinity
      {-32767, 32767, -32767, true},
      {10, -20, -10, false},
      {-10, 20, 10, false},
      {-10, -20, -30, false},
      {0, 0, 0, false},
      {-32768, -1, -32766, true},      // below minus infinity, still saturates
      {-32768, 5, -32763, false},
  };
  for (const auto& c : cas) {
    int16_t valeur = c.resultat;
    const bool deborde = M::IncrementerSansDebordement(valeur, c.increment);
    EXPECT_EQ(valeur, c.attendu) << c.resultat << " + " << c.increment;
    EXPECT_EQ(deborde, c.deborde) << c.resultat << " + " << c.increment;
  }
}

TEST(Mathematique, IncrementerSansDebordement32) {
  const CasAddition<int32_t> cas[] = {
      {2147483000, 1000, 2147483647, false},
      {2147483000, 647, 2147483647, false},
      {2147483000, 646, 2147483646, false},
      {-2147483000, -1000, -2147483646, true},
      {-2147483000, -647, -2147483646, true},
      {-2147483000, -646, -2147483646, false},
      {5, 2147483647, 2147483647, false},
      {5, -2147483647, -2147483647, true},
      {-2147483647, 5, -2147483647, true},
      {2147483647, -2147483647, 2147483647, false},
      {-2147483647, 2147483647, -2147483647, true},
      {100000, -200000, -100000, false},
      {-100000, -200000, -300000, false},
      {kMin32, -1, -2147483646, true},
      {32767, 1, 32768, false},  // no 16-bit limit in 32 bits
  };
  for (const auto& c : cas) {
    int32_t valeur = c.resultat;
    const bool deborde = M::IncrementerSansDebordement(valeur, c.increment);
    EXPECT_EQ(valeur, c.attendu) << c.resultat << " + " << c.increment;
    EXPECT_EQ(deborde, c.deborde) << c.resultat << " + " << c.increment;
  }
}

TEST(Mathematique, DebordeSurAjoutLIncrementInfiniPasseDAbord) {
  const CasAddition<int16_t> cas[] = {
      {32767, -32767, -32767, true},  // the infinite increment wins
      {-32767, 32767, 32767, false},
      {32767, 32767, 32767, false},
      {-32767, 5, -32767, true},      // a finite increment leaves an infinity
      {32767, -5, 32767, false},
      {5, 32767, 32767, false},
      {32000, 1000, 32767, false},
      {-32000, -1000, -32766, true},
      {100, -50, 50, false},
  };
  for (const auto& c : cas) {
    int16_t valeur = c.resultat;
    const bool deborde = M::DebordeSurAjout(valeur, c.increment);
    EXPECT_EQ(valeur, c.attendu) << c.resultat << " + " << c.increment;
    EXPECT_EQ(deborde, c.deborde) << c.resultat << " + " << c.increment;
  }
}

TEST(Mathematique, ProduitSansDebordement) {
  struct Cas {
    int32_t a, b, attendu;
  };
  const Cas cas[] = {
      {0, 123456, 0},
      {0, kMin32, 0},
      {2, 1073741823, 2147483647},  // the limit test is strict
      {2, 1073741822, 2147483644},
      {-3, 1000000000, -2147483647},
      {3, -1000000000, -2147483647},
      {-3, -1000000000, 2147483647},
      {-3, 1000, -3000},
      {-3, -1000, 3000},
      {7, 0, 0},
      {46340, 46340, 2147395600},
      {46341, 46341, 2147483647},
      {1, kMin32, -2147483647},
  };
  for (const auto& c : cas)
    EXPECT_EQ(M::ProduitSansDebordement(c.a, c.b), c.attendu) << c.a << " x " << c.b;
}

TEST(Mathematique, PourcentageValeur) {
  struct Cas {
    int32_t valeur, multiplicateur, valeur100, attendu;
  };
  const Cas cas[] = {
      {50, 30, 100, 15},
      {7, 10, 3, 23},
      {-7, 10, 3, -23},  // truncated toward 0
      {7, -10, 3, -23},
      {7, 10, -3, -23},
      {0, 10, 7, 0},
      {2147483647, 2147483647, 2147483647, 2147483647},
      {-2147483647, 2147483647, 2147483647, -2147483647},
      // 2147483640.99999999720: the product has no exact double, and in
      // double precision the quotient would round up to 2147483641.
      {2147483647, 2147483640, 2147483646, 2147483640},
      {-2147483647, 2147483640, 2147483646, -2147483640},
      {kMin32, 1, 1, kMin32},
  };
  for (const auto& c : cas)
    EXPECT_EQ(M::PourcentageValeur(c.valeur, c.multiplicateur, c.valeur100), c.attendu)
        << c.valeur << " x " << c.multiplicateur << " / " << c.valeur100;
}

TEST(Mathematique, PourcentageValeurErreurs) {
  EXPECT_THROW(M::PourcentageValeur(5, 3, 0), EZeroDivide);
  EXPECT_THROW(M::PourcentageValeur(0, 3, 0), EInvalidOp);
  try {
    M::PourcentageValeur(2147483647, 2, 1);
    FAIL() << "hors limites accepté";
  } catch (const ERangeError& e) {
    EXPECT_EQ(e.Message(), u"Le résultat 4294967294 est hors des limites d'un entier 32 bits");
  }
  EXPECT_THROW(M::PourcentageValeur(kMin32, -1, 1), ERangeError);
}

TEST(Mathematique, EstNombrePremier) {
  struct Cas {
    uint32_t nombre;
    bool premier;
  };
  const Cas cas[] = {
      {0, false},  {1, true},     {2, true},           {3, true},           {4, false},
      {5, true},   {9, false},    {15, false},         {25, false},         {49, false},
      {97, true},  {121, false},  {65537, true},       {65521u * 65521u, false},
      {4294967291u, true},        {4294967295u, false}, {4294967294u, false},
  };
  for (const auto& c : cas) EXPECT_EQ(M::EstNombrePremier(c.nombre), c.premier) << c.nombre;
}

TEST(Mathematique, PartieEntiere) {
  struct Cas {
    double reel;
    int32_t attendu;
  };
  const Cas cas[] = {
      {3e10, 2147483647},
      {-3e10, -2147483647},
      {kNaN, 2147483647},
      {kInf, 2147483647},
      {-kInf, -2147483647},
      {2.5, 2},
      {-2.5, -3},
      {-0.0, 0},
      {0.999999999, 0},
      {-1e-300, -1},
      {2147483647.0, 2147483647},
      {2147483647.5, 2147483647},
      {-2147483647.0, -2147483647},
      {-2147483646.5, -2147483647},
      {-2147483647.5, -2147483647},
      {-2147483648.0, -2147483647},
  };
  for (const auto& c : cas) EXPECT_EQ(M::PartieEntiere(c.reel), c.attendu) << c.reel;
}

TEST(Mathematique, ReelEnEntierSelonLeMode) {
  struct Cas {
    double reel;
    int32_t parDefaut, auPlusProche, parExces;
  };
  const Cas cas[] = {
      {2.5, 2, 3, 3},
      {-2.5, -3, -2, -2},
      {3.5, 3, 4, 4},  // floor(x + 0.5), not the half-even Round
      {2.4, 2, 2, 3},
      {2.6, 2, 3, 3},
      {-2.6, -3, -3, -2},
      {3.0, 3, 3, 3},
      {0.49999999999999994, 0, 1, 1},  // x + 0.5 rounds to 1 in double precision
      {3e10, 2147483647, 2147483647, 2147483647},
      {-3e10, -2147483647, -2147483647, -2147483647},
  };
  for (const auto& c : cas) {
    EXPECT_EQ(M::ReelEnEntier(ArrondiParDefaut, c.reel), c.parDefaut) << c.reel;
    EXPECT_EQ(M::ReelEnEntier(ArrondiAuPlusProche, c.reel), c.auPlusProche) << c.reel;
    EXPECT_EQ(M::ReelEnEntier(ArrondiParExces, c.reel), c.parExces) << c.reel;
  }
  EXPECT_THROW(M::ReelEnEntier(static_cast<TypeArrondi>(7), 1.0), ERangeError);
}

TEST(Mathematique, EntierEnReel) {
  EXPECT_EQ(M::EntierEnReel(-2147483647), -kInf);
  EXPECT_EQ(M::EntierEnReel(2147483647), kInf);
  EXPECT_EQ(M::EntierEnReel(kMin32), -2147483648.0);
  EXPECT_EQ(M::EntierEnReel(2147483646), 2147483646.0);
  EXPECT_EQ(M::EntierEnReel(0), 0.0);
  EXPECT_EQ(M::EntierEnReel(-5), -5.0);
}

std::vector<uint8_t> Octets(const char* ATexte) {
  return std::vector<uint8_t>(ATexte, ATexte + std::strlen(ATexte));
}

struct CasCrc {
  std::vector<uint8_t> octets;
  uint32_t crc16, crc32;
};

std::vector<uint8_t> Suite256() {
  std::vector<uint8_t> v(256);
  for (int i = 0; i < 256; ++i) v[i] = static_cast<uint8_t>(i);
  return v;
}

TEST(Mathematique, CrcDesOctets) {
  const CasCrc cas[] = {
      {Octets("123456789"), 0xBB3D, 0x2DFD2D88},
      {{}, 0x0000, 0x00000000},
      {Octets("A"), 0x30C0, 0x01DB7106},
      {{0x00}, 0x0000, 0x00000000},  // initial value 0: leading zeros change nothing
      {{0xFF}, 0x4040, 0x2D02EF8D},
      {Suite256(), 0xBAD3, 0x2493092B},
  };
  for (const auto& c : cas) {
    const auto taille = static_cast<int32_t>(c.octets.size());
    EXPECT_EQ(M::Crc16(c.octets.data(), taille), c.crc16) << taille;
    EXPECT_EQ(M::Crc32(c.octets.data(), taille), c.crc32) << taille;
  }
}

TEST(Mathematique, Crc32NEstPasLeCrc32Usuel) {
  // The usual CRC-32 (initial value and final XOR 0xFFFFFFFF) gives 0xCBF43926.
  const auto octets = Octets("123456789");
  EXPECT_NE(M::Crc32(octets.data(), 9), 0xCBF43926u);
}

TEST(Mathematique, Crc32DUneChaineSurSesOctetsUtf16LE) {
  struct Cas {
    Chaine chaine;
    std::vector<uint8_t> octets;
    uint32_t crc;
  };
  const Cas cas[] = {
      {u"abc", {0x61, 0x00, 0x62, 0x00, 0x63, 0x00}, 0x1C57DB13},
      {u"", {}, 0x00000000},
      {u"123456789",
       {0x31, 0, 0x32, 0, 0x33, 0, 0x34, 0, 0x35, 0, 0x36, 0, 0x37, 0, 0x38, 0, 0x39, 0},
       0xC58B273A},
      {u"é", {0xE9, 0x00}, 0x8FBC48A5},
      {u"€", {0xAC, 0x20}, 0x39DCD32D},
      {u"😀", {0x3D, 0xD8, 0x00, 0xDE}, 0xE0B0BB27},
  };
  for (const auto& c : cas) {
    EXPECT_EQ(M::Crc32(c.chaine), c.crc) << VersUtf8(c.chaine);
    EXPECT_EQ(M::Crc32(c.octets.data(), static_cast<int32_t>(c.octets.size())), c.crc)
        << VersUtf8(c.chaine);
  }
}

TEST(Mathematique, CrcRefuseUnTamponInvalide) {
  const uint8_t octet = 1;
  EXPECT_THROW(M::Crc16(&octet, -1), EArgumentException);
  EXPECT_THROW(M::Crc32(&octet, -1), EArgumentException);
  EXPECT_THROW(M::Crc16(nullptr, 4), EArgumentException);
  try {
    M::Crc32(nullptr, 4);
    FAIL() << "tampon absent accepté";
  } catch (const EArgumentException& e) {
    EXPECT_EQ(e.Message(), u"Aucun tampon pour 4 octets");
  }
  EXPECT_EQ(M::Crc16(nullptr, 0), 0u);
  EXPECT_EQ(M::Crc32(nullptr, 0), 0u);
}

TEST(Mathematique, CompterElements) {
  struct Cas {
    std::vector<uint8_t> ensemble;
    int32_t attendu;
  };
  const Cas cas[] = {
      {{0x00}, 0},
      {{0xFF}, 8},
      {{0x01, 0x80, 0xF0}, 6},
      {std::vector<uint8_t>(32, 0xFF), 256},
      {{0x55, 0xAA, 0x00, 0x01}, 9},
  };
  for (const auto& c : cas)
    EXPECT_EQ(M::CompterElements(c.ensemble.data(), static_cast<int32_t>(c.ensemble.size())), c.attendu);
  const uint8_t octet = 0xFF;
  try {
    M::CompterElements(&octet, 0);
    FAIL() << "taille 0 acceptée";
  } catch (const EArgumentException& e) {
    EXPECT_EQ(e.Message(), u"Taille de tampon invalide : 0");
  }
  EXPECT_THROW(M::CompterElements(nullptr, 2), EArgumentException);
}

TEST(Mathematique, NombreBits) {
  const struct {
    uint8_t octet;
    int32_t bits;
  } cas[] = {{0x00, 0}, {0x01, 1}, {0x80, 1}, {0x55, 4}, {0x0F, 4}, {0xFE, 7}, {0xFF, 8}};
  for (const auto& c : cas) EXPECT_EQ(Mathematique::NombreBits(c.octet), c.bits) << int(c.octet);
}

TEST(Mathematique, Permuter) {
  int32_t a = -5, b = 7;
  M::Permuter(a, b);
  EXPECT_EQ(a, 7);
  EXPECT_EQ(b, -5);
  uint32_t c = 4000000000u, d = 1;
  M::Permuter(c, d);
  EXPECT_EQ(c, 1u);
  EXPECT_EQ(d, 4000000000u);
}

TEST(Mathematique, DivExactEtDivModExact) {
  struct Cas {
    int32_t num, denom, div, mod;
  };
  const Cas cas[] = {
      {-7, 2, -4, 1},
      {7, 2, 3, 1},
      {-8, 2, -4, 0},
      {0, 5, 0, 0},
      {-1, 3, -1, 2},
      {7, -2, -3, 1},
      {-7, -2, 2, -3},  // the correction also applies with a negative divisor
      {kMin32, 1, kMin32, 0},
      {kMin32, 3, -715827883, 1},
      {2147483647, 2147483647, 1, 0},
  };
  for (const auto& c : cas) {
    EXPECT_EQ(M::DivExact(c.num, c.denom), c.div) << c.num << " / " << c.denom;
    int32_t div = 99, mod = 99;
    M::DivModExact(c.num, c.denom, div, mod);
    EXPECT_EQ(div, c.div) << c.num << " / " << c.denom;
    EXPECT_EQ(mod, c.mod) << c.num << " / " << c.denom;
  }
}

TEST(Mathematique, DivisionsEntieresErreurs) {
  int32_t div = 99, mod = 99;
  try {
    M::DivExact(5, 0);
    FAIL() << "division par zéro acceptée";
  } catch (const EDivByZero& e) {
    EXPECT_EQ(e.Message(), u"Division par zéro");
  }
  EXPECT_THROW(M::DivModExact(5, 0, div, mod), EDivByZero);
  EXPECT_THROW(M::DivExact(kMin32, -1), EIntOverflow);
  EXPECT_THROW(M::DivModExact(kMin32, -1, div, mod), EIntOverflow);
  // The corrected remainder -3 - 2147483648 does not fit: nothing is written.
  EXPECT_THROW(M::DivModExact(-3, kMin32, div, mod), EIntOverflow);
  EXPECT_EQ(div, 99);
  EXPECT_EQ(mod, 99);
}

TEST(Mathematique, VersSingleEtVersDouble) {
  EXPECT_EQ(Mathematique::VersSingle(1.5L), 1.5f);
  EXPECT_EQ(Mathematique::VersSingle(0.1L), 0.1f);  // a loss of precision is no error
  EXPECT_EQ(Mathematique::VersSingle(-3.4e38L), -3.4e38f);
  EXPECT_EQ(Mathematique::VersSingle(static_cast<long double>(kInf)), std::numeric_limits<float>::infinity());
  EXPECT_TRUE(std::isnan(Mathematique::VersSingle(static_cast<long double>(kNaN))));
  EXPECT_EQ(Mathematique::VersSingle(0.0L), 0.0f);
  EXPECT_THROW(Mathematique::VersSingle(1e39L), EOverflow);
  EXPECT_THROW(Mathematique::VersSingle(-1e39L), EOverflow);
  EXPECT_THROW(Mathematique::VersSingle(1e-50L), EUnderflow);

  EXPECT_EQ(Mathematique::VersDouble(0.1L), 0.1);
  EXPECT_EQ(Mathematique::VersDouble(1e308L), 1e308);
  EXPECT_THROW(Mathematique::VersDouble(1e309L), EOverflow);
  EXPECT_THROW(Mathematique::VersDouble(std::numeric_limits<long double>::max()), EOverflow);
  EXPECT_THROW(Mathematique::VersDouble(1e-400L), EUnderflow);
  try {
    Mathematique::VersDouble(-1e400L);
    FAIL() << "débordement accepté";
  } catch (const EOverflow& e) {
    EXPECT_EQ(e.Message(), u"Débordement en virgule flottante");
  }
}

TEST(Mathematique, VersDoubleRendLEnvironnementFlottant) {
  std::feclearexcept(FE_ALL_EXCEPT);
  std::feraiseexcept(FE_DIVBYZERO);
  EXPECT_THROW(Mathematique::VersDouble(1e309L), EOverflow);
  // The caller's own flag is back, and the conversion's is not left behind.
  EXPECT_TRUE(std::fetestexcept(FE_DIVBYZERO));
  EXPECT_FALSE(std::fetestexcept(FE_OVERFLOW));
  std::feclearexcept(FE_ALL_EXCEPT);
  EXPECT_EQ(Mathematique::VersDouble(2.0L), 2.0);
  EXPECT_FALSE(std::fetestexcept(FE_INEXACT | FE_OVERFLOW | FE_UNDERFLOW | FE_INVALID));
}

TEST(Mathematique, DelaiNonDepasse) {
  struct Cas {
    uint32_t maintenant, debut, tempsMax;
    bool attendu;
  };
  const Cas cas[] = {
      {100, 4294967000u, 500, true},   // across the wrap of the tick counter: 396 ticks
      {100, 4294967000u, 300, false},
      {600, 100, 500, true},           // exactly the time-out
      {601, 100, 500, false},
      {1000000, 0, 0, true},           // 0: no limit
      {100, 100, 1, true},
  };
  for (const auto& c : cas)
    EXPECT_EQ(Mathematique::DelaiNonDepasse(c.maintenant, c.debut, c.tempsMax), c.attendu)
        << c.maintenant << " " << c.debut << " " << c.tempsMax;
}

}  // namespace

}  // namespace MathematiqueTest
