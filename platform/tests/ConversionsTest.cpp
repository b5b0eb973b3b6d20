#include "platform/Conversions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/ErreursCalcul.h"
#include "platform/Exceptions.h"

namespace ConversionsTest {

namespace {

TEST(Conversions, IntToStr) {
  EXPECT_EQ(IntToStr(0), u"0");
  EXPECT_EQ(IntToStr(-42), u"-42");
  EXPECT_EQ(IntToStr(std::numeric_limits<int64_t>::min()), u"-9223372036854775808");
  EXPECT_EQ(IntToStr(std::numeric_limits<int64_t>::max()), u"9223372036854775807");
  EXPECT_EQ(UIntToStr(std::numeric_limits<uint64_t>::max()), u"18446744073709551615");
}

struct CasEntier {
  Chaine texte;
  int32_t valeur;
};

const CasEntier kEntiers[] = {
    {u"42", 42},
    {u"  42", 42},
    {u"-42", -42},
    {u"+7", 7},
    {u"007", 7},
    {u"$1F", 31},
    {u"  $1F", 31},
    {u"0x1f", 31},
    {u"0X1F", 31},
    {u"x1F", 31},
    {u"-$10", -16},
    {u"2147483647", 2147483647},
    {u"-2147483648", std::numeric_limits<int32_t>::min()},
    // Hexadecimal texts give every bit pattern of the 32 bits.
    {u"$FFFFFFFF", -1},
    {u"$80000000", std::numeric_limits<int32_t>::min()},
    {u"$7FFFFFFF", 2147483647},
};

TEST(Conversions, StrToIntValide) {
  for (const auto& c : kEntiers) {
    int32_t v = 0;
    EXPECT_TRUE(TryStrToInt(c.texte, v)) << VersUtf8(c.texte);
    EXPECT_EQ(v, c.valeur) << VersUtf8(c.texte);
    EXPECT_EQ(StrToInt(c.texte), c.valeur) << VersUtf8(c.texte);
  }
}

const Chaine kEntiersInvalides[] = {
    u"",     u" ",       u"12a",        u"2147483648", u"-2147483649", u"$100000000", u"42 ",
    u"$",    u"0x",      u"- 5",        u"+",          u"1e3",         u"１２",        u"1,0",
    u"\t1",  u"$G",      u"--1",        u"99999999999999999999",
};

TEST(Conversions, StrToIntInvalide) {
  for (const Chaine& texte : kEntiersInvalides) {
    int32_t v = 1234;
    EXPECT_FALSE(TryStrToInt(texte, v)) << VersUtf8(texte);
    EXPECT_EQ(v, 1234) << VersUtf8(texte);
    EXPECT_EQ(StrToIntDef(texte, -7), -7) << VersUtf8(texte);
    try {
      StrToInt(texte);
      ADD_FAILURE() << "pas d'exception pour " << VersUtf8(texte);
    } catch (const EConvertError& e) {
      EXPECT_EQ(e.Message(), u"'" + texte + u"' n'est pas une valeur entière valide");
    }
  }
}

TEST(Conversions, MessageEntierInvalideExact) {
  try {
    StrToInt(u"12a");
    FAIL();
  } catch (const EConvertError& e) {
    EXPECT_EQ(e.Message(), u"'12a' n'est pas une valeur entière valide");
    EXPECT_STREQ(e.what(), "'12a' n'est pas une valeur entière valide");
  }
}

TEST(Conversions, StrToInt64) {
  EXPECT_EQ(StrToInt64(u"9223372036854775807"), std::numeric_limits<int64_t>::max());
  EXPECT_EQ(StrToInt64(u"-9223372036854775808"), std::numeric_limits<int64_t>::min());
  EXPECT_EQ(StrToInt64(u"$FFFFFFFFFFFFFFFF"), -1);
  EXPECT_EQ(StrToInt64(u"$8000000000000000"), std::numeric_limits<int64_t>::min());
  EXPECT_EQ(StrToInt64(u"4294967296"), 4294967296LL);
  int64_t v = 5;
  EXPECT_FALSE(TryStrToInt64(u"9223372036854775808", v));
  EXPECT_FALSE(TryStrToInt64(u"-9223372036854775809", v));
  EXPECT_FALSE(TryStrToInt64(u"$10000000000000000", v));
  EXPECT_EQ(v, 5);
  EXPECT_EQ(StrToInt64Def(u"abc", 9), 9);
  EXPECT_THROW(StrToInt64(u"abc"), EConvertError);
}

struct CasReel {
  double valeur;
  Chaine texte;
};

const CasReel kFloatToStr[] = {
    {0, u"0"},
    {0.1, u"0,1"},
    {1e20, u"1E20"},
    {1.5e-5, u"1,5E-5"},
    {123456789012345678.0, u"1,23456789012346E17"},
    {1e15, u"1E15"},
    {999999999999999.0, u"999999999999999"},
    {0.0001, u"0,0001"},
    {0.00001, u"1E-5"},
    {-2.5, u"-2,5"},
    {1.0 / 3, u"0,333333333333333"},
    {2.0 / 3, u"0,666666666666667"},
    {100, u"100"},
    {1e-300, u"1E-300"},
    {1.7976931348623157e308, u"1,79769313486232E308"},
    {0.1 + 0.2, u"0,3"},
    {1.005, u"1,005"},
    {123.456, u"123,456"},
    {-0.0, u"0"},
    {9.999999999999999e14, u"1E15"},
    {-1e-10, u"-1E-10"},
};

TEST(Conversions, FloatToStr) {
  for (const auto& c : kFloatToStr) EXPECT_EQ(FloatToStr(c.valeur), c.texte) << c.valeur;
  EXPECT_EQ(FloatToStr(std::nan("")), u"NAN");
  EXPECT_EQ(FloatToStr(std::numeric_limits<double>::infinity()), u"INF");
  EXPECT_EQ(FloatToStr(-std::numeric_limits<double>::infinity()), u"-INF");
}

TEST(Conversions, FloatToStrParametresExplicites) {
  TFormatSettings p = FormatSettingsFrancais();
  p.DecimalSeparator = u'.';
  EXPECT_EQ(FloatToStr(1.5e-5, p), u"1.5E-5");
  EXPECT_EQ(FloatToStr(0.25, p), u"0.25");
}

struct CasFloatToStrF {
  double valeur;
  TFloatFormat format;
  int precision, chiffres;
  Chaine texte;
};

const CasFloatToStrF kFloatToStrF[] = {
    {1234.5, ffFixed, 15, 2, u"1234,50"},
    {1234.5, ffNumber, 15, 2, u"1\u00A0234,50"},
    {-1234567.5, ffNumber, 15, 0, u"-1\u00A0234\u00A0568"},
    {1234.5, ffExponent, 4, 2, u"1,235E+03"},
    {1234.5, ffExponent, 15, 0, u"1,23450000000000E+3"},
    {0.000123, ffExponent, 3, 3, u"1,23E-004"},
    {0, ffExponent, 3, 1, u"0,00E+0"},
    {1234.5, ffGeneral, 15, 0, u"1234,5"},
    {1234.5, ffGeneral, 3, 0, u"1,23E3"},
    {-0.001, ffFixed, 15, 2, u"0,00"},
    {2.675, ffFixed, 15, 2, u"2,67"},
    {0.125, ffFixed, 15, 2, u"0,13"},
    {2.5, ffFixed, 15, 0, u"3"},
    {-2.5, ffFixed, 15, 0, u"-3"},
    {0.5, ffFixed, 15, 3, u"0,500"},
    {999.999, ffFixed, 15, 2, u"1000,00"},
    {1234.5, ffCurrency, 15, 2, u"1\u00A0234,50 €"},
    {-1234.5, ffCurrency, 15, 2, u"-1\u00A0234,50 €"},
    {1e20, ffFixed, 15, 2, u"1E20"},
};

TEST(Conversions, FloatToStrF) {
  for (const auto& c : kFloatToStrF)
    EXPECT_EQ(FloatToStrF(c.valeur, c.format, c.precision, c.chiffres), c.texte)
        << c.valeur << " format " << c.format << " " << c.precision << "/" << c.chiffres;
}

struct CasFormatFloat {
  Chaine picture;
  double valeur;
  Chaine texte;
};

const CasFormatFloat kFormatFloat[] = {
    {u"0.00", 1234.5, u"1234,50"},
    {u"#,##0.00", 1234567.891, u"1\u00A0234\u00A0567,89"},
    {u"#,##0.00", 0, u"0,00"},
    {u"#,##0", 999, u"999"},
    {u"#,##0", 1000, u"1\u00A0000"},
    {u"#,##0", -1234567, u"-1\u00A0234\u00A0567"},
    {u"#.##", 0.5, u",5"},
    {u"#", 0, u""},
    {u"0", 2.5, u"3"},
    {u"0", -2.5, u"-3"},
    {u"0.0", 0.05, u"0,1"},
    {u"000", 7, u"007"},
    {u"00-00", 12345, u"123-45"},
    {u"0.##", 1.5, u"1,5"},
    {u"0.##", 1, u"1"},
    {u"0.0#", 1.5, u"1,5"},
    {u"0.0#", 1.256, u"1,26"},
    {u".00", 12.5, u"12,50"},
    {u"0.00E+00", 1234.5, u"1,23E+03"},
    {u"0.00E-00", 1234.5, u"1,23E03"},
    {u"0.00E-00", 0.0012345, u"1,23E-03"},
    {u"0.00e+0", 1234.5, u"1,23e+3"},
    {u"00.0E+0", 1234.5, u"12,3E+2"},
    {u"0.00E+00", 0, u"0,00E+00"},
    {u"0.0;(0.0)", -1.5, u"(1,5)"},
    {u"0.0;(0.0)", 1.5, u"1,5"},
    {u"0.0;(0.0);'zéro'", 0, u"zéro"},
    {u"0.0;(0.0);zero", -0.01, u"zero"},
    {u"0.0;;zero", -1.5, u"-1,5"},
    {u"#,##0.00;-#,##0.00", -1234.5, u"-1\u00A0234,50"},
    {u"'Total : '0.00", 3, u"Total : 3,00"},
    {u"\"x\"#", 5, u"x5"},
    {u"'a;b' 0", 5, u"a;b 5"},
    {u"0%", 5, u"5%"},
    {u"0.00", -0.001, u"0,00"},
    {u"", 1.5, u"1,5"},
    {u"0.00", 1e20, u"1E20"},
};

TEST(Conversions, FormatFloat) {
  for (const auto& c : kFormatFloat)
    EXPECT_EQ(FormatFloat(c.picture, c.valeur), c.texte) << VersUtf8(c.picture) << " " << c.valeur;
  EXPECT_EQ(FormatFloat(u"0.0", std::nan("")), u"NAN");
}

// The runtime's reference table of pictures, for 1234, -1234, 0.5 and 0.
struct CasTablePictures {
  Chaine picture;
  Chaine attendus[4];
};

const CasTablePictures kTablePictures[] = {
    {u"", {u"1234", u"-1234", u"0,5", u"0"}},
    {u"0", {u"1234", u"-1234", u"1", u"0"}},
    {u"0.00", {u"1234,00", u"-1234,00", u"0,50", u"0,00"}},
    {u"#.##", {u"1234", u"-1234", u",5", u""}},
    {u"#,##0.00", {u"1\u00A0234,00", u"-1\u00A0234,00", u"0,50", u"0,00"}},
    {u"#,##0.00;(#,##0.00)", {u"1\u00A0234,00", u"(1\u00A0234,00)", u"0,50", u"0,00"}},
    {u"#,##0.00;;Zero", {u"1\u00A0234,00", u"-1\u00A0234,00", u"0,50", u"Zero"}},
    {u"0.000E+00", {u"1,234E+03", u"-1,234E+03", u"5,000E-01", u"0,000E+00"}},
    {u"#.###E-0", {u"1,234E3", u"-1,234E3", u"5E-1", u"0E0"}},
};

TEST(Conversions, FormatFloatTableDeReference) {
  const double kValeurs[4] = {1234, -1234, 0.5, 0};
  for (const auto& c : kTablePictures)
    for (int i = 0; i < 4; ++i)
      EXPECT_EQ(FormatFloat(c.picture, kValeurs[i]), c.attendus[i]) << VersUtf8(c.picture) << " " << kValeurs[i];
}

struct CasStrToFloat {
  Chaine texte;
  double valeur;
};

const CasStrToFloat kStrToFloat[] = {
    {u"1,5", 1.5},   {u" -2,5 ", -2.5}, {u"1E3", 1000},   {u"1,5e-3", 0.0015}, {u",5", 0.5},
    {u"3,", 3},      {u"+4", 4},        {u"0", 0},        {u"1e-400", 0},      {u"123456789", 123456789},
    {u"0,1", 0.1},   {u"1E+2", 100},
};

const Chaine kReelsInvalides[] = {u"1.5", u"", u" ", u"abc", u"1,2,3", u"1E", u"1e400", u"1 000", u"-", u",", u"1e+"};

TEST(Conversions, StrToFloat) {
  for (const auto& c : kStrToFloat) {
    double v = -1;
    EXPECT_TRUE(TryStrToFloat(c.texte, v)) << VersUtf8(c.texte);
    EXPECT_EQ(v, c.valeur) << VersUtf8(c.texte);
    EXPECT_EQ(StrToFloat(c.texte), c.valeur) << VersUtf8(c.texte);
  }
  for (const Chaine& texte : kReelsInvalides) {
    double v = -1;
    EXPECT_FALSE(TryStrToFloat(texte, v)) << VersUtf8(texte);
    EXPECT_EQ(v, -1) << VersUtf8(texte);
    try {
      StrToFloat(texte);
      ADD_FAILURE() << "pas d'exception pour " << VersUtf8(texte);
    } catch (const EConvertError& e) {
      EXPECT_EQ(e.Message(), u"'" + texte + u"' n'est pas une valeur en virgule flottante valide");
    }
  }
  TFormatSettings p = FormatSettingsFrancais();
  p.DecimalSeparator = u'.';
  EXPECT_EQ(StrToFloat(u"1.5", p), 1.5);
  EXPECT_THROW(StrToFloat(u"1,5", p), EConvertError);
}

TEST(Conversions, FloatToStrPuisStrToFloat) {
  for (double v : {0.1, 1.5e-5, 1e20, -123.456, 2.0 / 3}) EXPECT_NEAR(StrToFloat(FloatToStr(v)), v, std::fabs(v) * 1e-14);
}

TEST(Conversions, BoolToStr) {
  EXPECT_EQ(BoolToStr(true), u"-1");
  EXPECT_EQ(BoolToStr(false), u"0");
  EXPECT_EQ(BoolToStr(true, true), u"True");
  EXPECT_EQ(BoolToStr(false, true), u"False");
}

struct CasArrondi {
  double valeur;
  int64_t arrondi, tronque;
};

const CasArrondi kArrondis[] = {
    {2.5, 2, 2},   {3.5, 4, 3},   {-2.5, -2, -2}, {-3.5, -4, -3}, {0.5, 0, 0},
    {1.5, 2, 1},   {2.4, 2, 2},   {2.6, 3, 2},    {-2.6, -3, -2}, {0, 0, 0},
    {-0.5, 0, 0},  {1e15 + 0.5, 1000000000000000, 1000000000000000},
    {4503599627370497.0, 4503599627370497, 4503599627370497},
    {-9223372036854775808.0, std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::min()},
};

TEST(Conversions, RoundEtTrunc) {
  for (const auto& c : kArrondis) {
    EXPECT_EQ(Round(c.valeur), c.arrondi) << c.valeur;
    EXPECT_EQ(Trunc(c.valeur), c.tronque) << c.valeur;
  }
}

TEST(Conversions, RoundHorsLimites) {
  EXPECT_THROW(Round(std::nan("")), EInvalidOp);
  EXPECT_THROW(Round(9223372036854775808.0), EInvalidOp);
  EXPECT_THROW(Round(std::numeric_limits<double>::infinity()), EInvalidOp);
  EXPECT_THROW(Trunc(-1e19), EInvalidOp);
}

TEST(Conversions, FracEtInt) {
  EXPECT_EQ(Frac(2.75), 0.75);
  EXPECT_EQ(Frac(-2.75), -0.75);
  EXPECT_EQ(Int(2.75), 2.0);
  EXPECT_EQ(Int(-2.75), -2.0);
  EXPECT_EQ(Frac(3.0), 0.0);
}

}  // namespace

}  // namespace ConversionsTest
