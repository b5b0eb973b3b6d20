#include "foundation/CustomTime.h"

#include <gtest/gtest.h>

#include "platform/DateHeure.h"
#include "platform/Exceptions.h"

namespace CustomTimeTest {

namespace {

std::string U8(const Chaine& ATexte) { return VersUtf8(ATexte); }

TEST(CustomTime, UnitesEtSeparateurs) {
  EXPECT_EQ(TCustomTime::UniteHeures(), u'h');
  EXPECT_EQ(TCustomTime::UniteMinutes(), u"mn");
  EXPECT_EQ(TCustomTime::UniteSecondes(), u's');
  // The program's French settings, whatever the process locale.
  EXPECT_EQ(TCustomTime::SeparateurDecimal(), u',');
  EXPECT_EQ(TCustomTime::SeparateurHeureEtranger(), u'.');
}

TEST(CustomTime, FormaterNombreMasque) {
  struct Cas {
    const char16_t* picture;
    int64_t nombre;
    const char* attendu;
  };
  const Cas cas[] = {
      {u"0", 0, "0"},          {u"0", 5, "5"},          {u"0", 123, "123"},    {u"00", 5, "05"},
      {u"00", 123, "123"},     {u"#0", 5, " 5"},        {u"#0", 45, "45"},     {u"##", 0, "  "},
      {u"*", 0, ""},           {u"*", 1234, "1234"},    {u"a*b", 5, "a5b"},    {u"**0", 7, "7"},
      {u"[h]00", 0, "00"},     {u"[h]00", 512, "5h12"}, {u"[x[y]]0", 0, "0"},  {u"0:00", 75, "0:75"},
      {u"", 42, "42"},         {u"", 0, ""},
  };
  for (const Cas& c : cas) {
    Chaine resultat = u"ancien";
    FormaterNombreMasque(c.picture, resultat, c.nombre);
    EXPECT_EQ(U8(resultat), c.attendu) << U8(c.picture) << " " << c.nombre;
  }
}

TEST(CustomTime, FormaterHeure) {
  struct Cas {
    int64_t secondes;
    TCustomTime::TypeFormatHeure format;
    const char16_t* separateur;
    const char16_t* h;
    const char16_t* m;
    const char* attendu;
  };
  const Cas cas[] = {
      {5430, TCustomTime::FH_HeuresMinutesSecondes, u":", u"", u"", "1:30:30"},
      {5430, TCustomTime::FH_HeuresMinutes, u":", u"", u"", "1:30"},
      {5430, TCustomTime::FH_CentiemesHeures, u"", u"", u"", "1,50"},
      {5430, TCustomTime::FH_CentiemesHeures, u".", u"", u"", "1.50"},
      {-5430, TCustomTime::FH_HeuresMinutes, u":", u"", u"", "-1:30"},
      // The seconds are dropped, not rounded; the hundredths are truncated.
      {5459, TCustomTime::FH_HeuresMinutes, u":", u"", u"", "1:30"},
      {3635, TCustomTime::FH_CentiemesHeures, u"", u"", u"", "1,00"},
      {300, TCustomTime::FH_HeuresMinutes, u"h", u"#0", u"00", " 0h05"},
      {36000, TCustomTime::FH_HeuresMinutes, u"h", u"00", u"00", "10h00"},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(U8(TCustomTime::FormaterHeure(c.secondes, c.format, c.separateur, c.h, c.m, u"")), c.attendu)
        << c.secondes;
}

TEST(CustomTime, TempsEnChaine) {
  struct Cas {
    int64_t secondes;
    const char16_t* remplissage;
    bool centiemes;
    bool avecMn;
    const char16_t* caracHeure;
    bool milliers;
    const char* attendu;
  };
  const Cas cas[] = {
      {90, u"", false, false, u"", false, "0h01"},  // exactly thirty seconds are dropped
      {91, u"", false, false, u"", false, "0h02"},
      {9000, u"0", false, false, u"", false, "02h30"},
      {5400, u"", true, false, u"", false, "1,50"},
      {5400, u"", false, true, u"", false, "1h30mn00s"},
      {5400, u"", false, false, u":", false, "1:30"},
      {-5400, u"0", false, false, u"", false, "-01h30"},
      {36000, u"0", false, false, u"", false, "10h00"},
      {int64_t(1234567) * 3600, u"", false, false, u"", true, "1 234 567h00"},
      {int64_t(1234567) * 3600, u"", false, false, u"", false, "1234567h00"},
  };
  for (const Cas& c : cas) {
    Chaine texte;
    TCustomTime::TempsEnChaine(c.secondes, c.remplissage, c.centiemes, c.avecMn, texte, c.caracHeure, c.milliers);
    EXPECT_EQ(U8(texte), c.attendu) << c.secondes;
  }
}

TEST(CustomTime, HeureEnChaine) {
  EXPECT_EQ(U8(TCustomTime::HeureEnChaine(150, true, true, u"")), "1,50");
  EXPECT_EQ(U8(TCustomTime::HeureEnChaine(150, false, true, u"")), "1h30");
  EXPECT_EQ(U8(TCustomTime::HeureEnChaine(150, false, true, u":")), "1:30");
  EXPECT_EQ(U8(TCustomTime::HeureEnChaine(150, true, true, u":")), "1,50");
  EXPECT_EQ(U8(TCustomTime::HeureEnChaine(150, true, false, u"")), "150");
  EXPECT_EQ(U8(TCustomTime::HeureEnChaine(150, false, false, u"")), "130");
  EXPECT_EQ(U8(TCustomTime::HeureEnChaine(-5, true, true, u"")), "-0,05");
  EXPECT_EQ(U8(TCustomTime::DureeEnChaineSelonFormat(90, false, false)), "1h30");
  EXPECT_EQ(U8(TCustomTime::DureeEnChaineSelonFormat(90, false, true)), "1,50");
  EXPECT_EQ(U8(TCustomTime::DureeEnChaineSelonFormat(150, true, true)), "1,50");
}

TEST(CustomTime, DureePlaceEnChaine) {
  // Two half-hour slots, three half-hour slots.
  EXPECT_EQ(U8(TCustomTime::DureePlaceEnChaine(true, 2, 2000)), "01h00");
  EXPECT_EQ(U8(TCustomTime::DureePlaceEnChaine(false, 2, 3000)), "1,50");
  EXPECT_EQ(U8(TCustomTime::DureePlaceEnChaine(false, 2, -3000)), "-1,50");
  EXPECT_EQ(U8(TCustomTime::DureePlaceEnChaine(true, 4, 6000)), "01h30");
  // An exact half of a hundredth is dropped, more goes up; 100 carries.
  EXPECT_EQ(U8(TCustomTime::DureePlaceEnChaine(false, 1, 5)), "0,00");
  EXPECT_EQ(U8(TCustomTime::DureePlaceEnChaine(false, 1, 6)), "0,01");
  EXPECT_EQ(U8(TCustomTime::DureePlaceEnChaine(false, 1, 1996)), "2,00");
  // A product past 32 bits divides first.
  EXPECT_EQ(U8(TCustomTime::DureePlaceEnChaine(true, 1, 2000000000)), "2000000h00");
  EXPECT_THROW(TCustomTime::DureePlaceEnChaine(true, 0, 10), EArgumentException);
  EXPECT_THROW(TCustomTime::DureePlaceEnChaine(true, 37, 10), EArgumentException);
  EXPECT_THROW(TCustomTime::DureePlaceEnChaine(false, 0, 10), EArgumentException);
}

TEST(CustomTime, StringToMinute) {
  struct Cas {
    const char16_t* texte;
    int32_t minutes;
  };
  const Cas cas[] = {{u"1h30", 90}, {u"1.30", 90}, {u"90", 90},   {u"h45", 45},   {u"1h75", 135},
                     {u"-1h30", -90}, {u"0h05", 5}, {u"x-2h00", -120}, {u"10h00", 600}};
  for (const Cas& c : cas) EXPECT_EQ(TCustomTime::StringToMinute(c.texte), c.minutes) << U8(c.texte);
  EXPECT_THROW(TCustomTime::StringToMinute(u"1h"), EConvertError);
  EXPECT_THROW(TCustomTime::StringToMinute(u""), EConvertError);
  EXPECT_THROW(TCustomTime::StringToMinute(u"ah30"), EConvertError);
  EXPECT_THROW(TCustomTime::StringToMinute(u"99999999h00"), ERangeError);
}

TEST(CustomTime, MinutesEtCentiemes) {
  EXPECT_EQ(U8(TCustomTime::MinuteToString(-90)), "-1h30");
  EXPECT_EQ(U8(TCustomTime::MinuteToString(-5)), "-0h05");
  EXPECT_EQ(U8(TCustomTime::MinuteToString(0)), "0h00");
  EXPECT_EQ(U8(TCustomTime::MinuteToString(605)), "10h05");

  const int32_t minutes[] = {1, 2, 30, -90, 0, 59, 60};
  const int32_t centiemes[] = {2, 3, 50, -150, 0, 98, 100};
  for (size_t i = 0; i < std::size(minutes); ++i)
    EXPECT_EQ(TCustomTime::MinuteToCentihour(minutes[i]), centiemes[i]) << minutes[i];
  const int32_t versCentiemes[] = {1, 2, 3, 150, -150};
  const int32_t versMinutes[] = {1, 1, 2, 90, -90};
  for (size_t i = 0; i < std::size(versCentiemes); ++i)
    EXPECT_EQ(TCustomTime::CentihourToMinute(versCentiemes[i]), versMinutes[i]) << versCentiemes[i];
  EXPECT_DOUBLE_EQ(TCustomTime::MinuteToHour(90), 1.5);
  EXPECT_DOUBLE_EQ(TCustomTime::MinuteToHour(1), 0.02);
}

TEST(CustomTime, Centiemes) {
  EXPECT_EQ(TCustomTime::StringToCentihour(u"1,50"), 150);
  EXPECT_EQ(TCustomTime::StringToCentihour(u"1,5"), 105);
  EXPECT_EQ(TCustomTime::StringToCentihour(u"150"), 150);
  EXPECT_EQ(TCustomTime::StringToCentihour(u",5"), 5);
  EXPECT_EQ(TCustomTime::StringToCentihour(u"-1,50"), -150);
  EXPECT_THROW(TCustomTime::StringToCentihour(u"1,"), EConvertError);
  EXPECT_THROW(TCustomTime::StringToCentihour(u"1.50"), EConvertError);

  struct Cas {
    int32_t centiemes;
    bool minimiser;
    const char* attendu;
  };
  const Cas cas[] = {{150, false, "1,50"}, {5, false, "0,05"},  {100, false, "1,00"}, {100, true, "1"},
                     {150, true, "1,5"},   {105, true, "1,05"}, {-150, true, "-1,5"}, {-3, false, "-0,03"}};
  for (const Cas& c : cas)
    EXPECT_EQ(U8(TCustomTime::CentihourToString(c.centiemes, c.minimiser)), c.attendu) << c.centiemes;
}

TEST(CustomTime, DifferenceDateTime) {
  const TDateTime d1 = EncodeDate(2011, 9, 5) + EncodeTime(8, 0, 0, 0);
  const TDateTime d2 = EncodeDate(2011, 9, 6) + EncodeTime(9, 30, 59, 0);
  EXPECT_EQ(TCustomTime::DifferenceDateTime(d1, d2), 1440 + 90);
  EXPECT_EQ(TCustomTime::DifferenceDateTime(d2, d1), 1440 + 90);
  // Whole days are counted on 16 bits.
  EXPECT_EQ(TCustomTime::DifferenceDateTime(0, 65537), 1440);
  EXPECT_EQ(TCustomTime::DifferenceDateTimeMS(0, EncodeTime(1, 2, 3, 4)), 360000 + 2 * 6000 + 3 * 100 + 4);
}

TEST(CustomTime, ValideTime) {
  struct Cas {
    const char16_t* entree;
    bool valide;
    const char16_t* apres;
  };
  const Cas cas[] = {
      {u"9 h30", true, u" 9h30"},   {u"1 h 5", true, u" 1h05"},   {u"09h30", true, u"09h30"},
      {u"23h59", true, u"23h59"},   {u"  h 5", true, u" 0h05"},   {u"2 H00", true, u" 2H00"},
      {u"24h00", false, u"24h00"},  {u"09:30", false, u"09:30"},  {u"  h  ", false, u"  h  "},
      {u"09h60", false, u"09h60"},  {u"0xh00", false, u"0xh00"},  {u"09h3x", false, u"09h3x"},
      // A first character above 2 is refused, whatever follows it.
      {u"90h00", false, u"90h00"},  {u"3 h1x", false, u" 3h1x"},  {u"9h", false, u"9h"},
  };
  for (const Cas& c : cas) {
    Chaine texte = c.entree;
    EXPECT_EQ(TCustomTime::ValideTime(texte), c.valide) << U8(c.entree);
    EXPECT_EQ(U8(texte), U8(c.apres)) << U8(c.entree);
  }
  Chaine autre = u"9 :30";
  EXPECT_TRUE(TCustomTime::ValideTime(autre, u':'));
  EXPECT_EQ(U8(autre), " 9:30");
}

TEST(CustomTime, EmptyTime) {
  Chaine vide = u"  h  ";
  EXPECT_TRUE(TCustomTime::EmptyTime(vide));
  EXPECT_EQ(vide, u"");
  Chaine pleine = u" 9h30";
  EXPECT_FALSE(TCustomTime::EmptyTime(pleine));
  EXPECT_EQ(pleine, u" 9h30");
  Chaine courte = u"  ";
  EXPECT_FALSE(TCustomTime::EmptyTime(courte));
}

TEST(CustomTime, HeuresEtDateTime) {
  EXPECT_DOUBLE_EQ(TCustomTime::EncoderHeures(24, 0), 1.0);
  EXPECT_DOUBLE_EQ(TCustomTime::EncoderHeures(1, 30), 0.0625);
  EXPECT_THROW(TCustomTime::EncoderHeures(1, 60), EConvertError);
  EXPECT_DOUBLE_EQ(TCustomTime::MinutesEnDateTime(1440), 1.0);
  EXPECT_DOUBLE_EQ(TCustomTime::MinutesEnDateTime(90), 0.0625);
  EXPECT_DOUBLE_EQ(TCustomTime::MinutesEnDateTime(2147483647), 1.0);
  EXPECT_THROW(TCustomTime::MinutesEnDateTime(-1), EArgumentException);
  EXPECT_EQ(TCustomTime::DateTimeEnMinutes(EncodeDate(2012, 3, 12) + EncodeTime(14, 45, 59, 0)), 885);
  EXPECT_EQ(TCustomTime::DateTimeEnMinutes(EncodeTime(14, 45, 59, 999)), 885);
}

}  // namespace

}  // namespace CustomTimeTest
