#include "platform/DateHeure.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <ctime>

#include "platform/Exceptions.h"

namespace DateHeureTest {

namespace {

// Releases the program clock after each test that fixes it.
class DateHeureHorloge : public ::testing::Test {
 protected:
  void TearDown() override { LibererHorloge(); }
};

struct CasDate {
  int annee, mois, jour;
  double valeur;
};

const CasDate kDates[] = {
    {2011, 9, 5, 40791},   {1899, 12, 30, 0},   {1899, 12, 31, 1},     {1900, 1, 1, 2},
    {1899, 12, 29, -1},    {2000, 1, 1, 36526}, {2024, 2, 29, 45351},  {1, 1, 1, -693593},
    {9999, 12, 31, 2958465}, {1970, 1, 1, 25569},
};

TEST(DateHeure, EncodeEtDecodeDate) {
  for (const auto& c : kDates) {
    EXPECT_EQ(EncodeDate(c.annee, c.mois, c.jour), c.valeur) << c.annee << "-" << c.mois << "-" << c.jour;
    uint16_t a, m, j;
    DecodeDate(c.valeur, a, m, j);
    EXPECT_EQ(a, c.annee) << c.valeur;
    EXPECT_EQ(m, c.mois) << c.valeur;
    EXPECT_EQ(j, c.jour) << c.valeur;
  }
}

TEST(DateHeure, DateIncorrecte) {
  const int kMauvaises[][3] = {{2011, 2, 29}, {2011, 13, 1}, {2011, 0, 1}, {0, 1, 1},
                               {10000, 1, 1}, {2011, 4, 31}, {2011, 1, 0}, {1900, 2, 29}};
  for (const auto& d : kMauvaises) {
    TDateTime date = 123;
    EXPECT_FALSE(TryEncodeDate(d[0], d[1], d[2], date)) << d[0] << "-" << d[1] << "-" << d[2];
    EXPECT_EQ(date, 123);
    try {
      EncodeDate(d[0], d[1], d[2]);
      ADD_FAILURE() << "pas d'exception";
    } catch (const EConvertError& e) {
      EXPECT_EQ(e.Message(), u"Argument de date incorrect");
    }
  }
}

TEST(DateHeure, DecodageAvantOrigineEtArrondi) {
  int a, m, j, h, n, s, ms;
  // Before 1899-12-30 the fraction is still the time of day.
  DecodeDate(-1.25, a, m, j);
  DecodeTime(-1.25, h, n, s, ms);
  EXPECT_EQ((std::array<int, 7>{a, m, j, h, n, s, ms}), (std::array<int, 7>{1899, 12, 29, 6, 0, 0, 0}));
  // An instant a fraction of a millisecond before midnight is the next day.
  DecodeDate(40791.999999999, a, m, j);
  DecodeTime(40791.999999999, h, n, s, ms);
  EXPECT_EQ((std::array<int, 7>{a, m, j, h, n, s, ms}), (std::array<int, 7>{2011, 9, 6, 0, 0, 0, 0}));
}

TEST(DateHeure, EncodeEtDecodeTime) {
  const TDateTime t = EncodeTime(12, 30, 15, 500);
  EXPECT_DOUBLE_EQ(t, (12 * 3600 + 30 * 60 + 15.5) / 86400);
  uint16_t h, n, s, ms;
  DecodeTime(40791 + t, h, n, s, ms);
  EXPECT_EQ(h, 12);
  EXPECT_EQ(n, 30);
  EXPECT_EQ(s, 15);
  EXPECT_EQ(ms, 500);
  EXPECT_EQ(EncodeTime(0, 0, 0, 0), 0);
  DecodeTime(EncodeTime(23, 59, 59, 999), h, n, s, ms);
  EXPECT_EQ(h * 10000000 + n * 100000 + s * 1000 + ms, 235959999);
  const int kMauvaises[][4] = {{24, 0, 0, 0}, {0, 60, 0, 0}, {0, 0, 60, 0}, {0, 0, 0, 1000}, {-1, 0, 0, 0}};
  for (const auto& c : kMauvaises) {
    TDateTime heure;
    EXPECT_FALSE(TryEncodeTime(c[0], c[1], c[2], c[3], heure));
    try {
      EncodeTime(c[0], c[1], c[2], c[3]);
      ADD_FAILURE() << "pas d'exception";
    } catch (const EConvertError& e) {
      EXPECT_EQ(e.Message(), u"Argument d'heure incorrect");
    }
  }
}

TEST(DateHeure, JourDeLaSemaine) {
  EXPECT_EQ(DayOfWeek(EncodeDate(2011, 9, 5)), 2);  // Monday
  EXPECT_EQ(DayOfWeek(0), 7);                       // Saturday
  EXPECT_EQ(DayOfWeek(1), 1);                       // Sunday
  EXPECT_EQ(DayOfWeek(-1), 6);                      // Friday
  EXPECT_EQ(DayOfWeek(-1.75), 6);
  EXPECT_EQ(DayOfWeek(EncodeDate(2011, 9, 10) + 0.99), 7);
  EXPECT_EQ(DayOfWeek(EncodeDate(1, 1, 1)), 2);  // Monday
}

TEST(DateHeure, AnneesEtMois) {
  EXPECT_TRUE(IsLeapYear(2000));
  EXPECT_FALSE(IsLeapYear(1900));
  EXPECT_TRUE(IsLeapYear(2024));
  EXPECT_FALSE(IsLeapYear(2023));
  EXPECT_EQ(DaysInAMonth(2024, 2), 29);
  EXPECT_EQ(DaysInAMonth(2023, 2), 28);
  EXPECT_EQ(DaysInAMonth(2023, 4), 30);
  EXPECT_EQ(DaysInAMonth(2023, 12), 31);
  EXPECT_EQ(DaysInAMonth(2023, 13), 0);
  EXPECT_EQ(DaysInAMonth(2023, 0), 0);
}

struct CasSemaine {
  int annee, mois, jour;
  int semaine, anneeSemaine;
};

const CasSemaine kSemaines[] = {
    {2011, 9, 5, 36, 2011},  {2005, 1, 1, 53, 2004},  {2008, 12, 29, 1, 2009}, {2010, 1, 3, 53, 2009},
    {2009, 12, 31, 53, 2009}, {2021, 1, 4, 1, 2021},   {2020, 12, 31, 53, 2020}, {2019, 12, 30, 1, 2020},
    {2024, 1, 1, 1, 2024},   {2023, 1, 1, 52, 2022},  {2011, 9, 11, 36, 2011},
};

TEST(DateHeure, SemaineIso) {
  for (const auto& c : kSemaines) {
    uint16_t annee = 0;
    const TDateTime d = EncodeDate(c.annee, c.mois, c.jour) + 0.5;
    EXPECT_EQ(WeekOfTheYear(d, annee), c.semaine) << c.annee << "-" << c.mois << "-" << c.jour;
    EXPECT_EQ(annee, c.anneeSemaine) << c.annee << "-" << c.mois << "-" << c.jour;
    EXPECT_EQ(WeekOfTheYear(d), c.semaine);
  }
}

TEST_F(DateHeureHorloge, HorlogeFixee) {
  const TDateTime instant = EncodeDate(2011, 9, 5) + EncodeTime(10, 20, 30, 400);
  FixerHorloge(instant);
  EXPECT_EQ(Now(), instant);
  EXPECT_EQ(Date(), 40791);
  EXPECT_NEAR(Time(), EncodeTime(10, 20, 30, 400), 1e-9);
  LibererHorloge();
  // Released, the clock follows the system's local time again.
  const std::time_t maintenant = std::time(nullptr);
  std::tm local{};
  localtime_r(&maintenant, &local);
  const TDateTime attendu = EncodeDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday) +
                            EncodeTime(local.tm_hour, local.tm_min, local.tm_sec, 0);
  EXPECT_NEAR(Now(), attendu, 5.0 / 86400);
}

TEST(DateHeure, IncDayIncMonth) {
  EXPECT_EQ(IncDay(40791, 3), 40794);
  EXPECT_EQ(IncDay(40791.25), 40792.25);
  EXPECT_EQ(IncDay(40791, -1), 40790);
  struct Cas {
    int a, m, j, nombre, a2, m2, j2;
  };
  const Cas kMois[] = {
      {2011, 1, 31, 1, 2011, 2, 28},  {2012, 1, 31, 1, 2012, 2, 29},   {2011, 3, 31, -1, 2011, 2, 28},
      {2011, 11, 15, 3, 2012, 2, 15}, {2011, 1, 15, -13, 2009, 12, 15}, {2011, 5, 31, 0, 2011, 5, 31},
      {2011, 12, 31, 12, 2012, 12, 31},
  };
  for (const auto& c : kMois)
    EXPECT_EQ(IncMonth(EncodeDate(c.a, c.m, c.j), c.nombre), EncodeDate(c.a2, c.m2, c.j2))
        << c.a << "-" << c.m << "-" << c.j << " + " << c.nombre;
  EXPECT_EQ(IncMonth(EncodeDate(2011, 1, 31) + 0.75), EncodeDate(2011, 2, 28) + 0.75);
}

TEST(DateHeure, DateOfTimeOf) {
  EXPECT_EQ(DateOf(40791.75), 40791);
  EXPECT_EQ(TimeOf(40791.75), 0.75);
  EXPECT_EQ(DateOf(40791), 40791);
}

struct CasPicture {
  Chaine picture;
  Chaine attendu;
};

// Monday 5 September 2011, 14:07:09.045.
const TDateTime kInstant = 40791 + (14 * 3600000.0 + 7 * 60000 + 9 * 1000 + 45) / 86400000;

const CasPicture kPictures[] = {
    {u"dddd d mmmm yyyy", u"lundi 5 septembre 2011"},
    {u"dd/mm/yyyy hh:nn:ss:zzz", u"05/09/2011 14:07:09:045"},
    {u"d/m/yy", u"5/9/11"},
    {u"y", u"11"},
    {u"ddd dd mmm", u"lun. 05 sept."},
    {u"ddddd", u"05/09/2011"},
    {u"dddddd", u"lundi 5 septembre 2011"},
    {u"hh:mm", u"14:07"},
    {u"h:m:s", u"14:7:9"},
    {u"hh mm", u"14 07"},
    {u"hh'h'mm", u"14h07"},
    {u"dd mm", u"05 09"},
    {u"mm hh", u"09 14"},
    {u"hh:mm am/pm", u"02:07 pm"},
    {u"h AM/PM", u"2 PM"},
    {u"h a/p", u"2 p"},
    {u"hh ampm", u"02 PM"},
    {u"am/pm hh", u"pm 14"},
    {u"z", u"45"},
    {u"zzz", u"045"},
    {u"c", u"05/09/2011 14:07:09"},
    {u"", u"05/09/2011 14:07:09"},
    {u"t", u"14:07"},
    {u"tt", u"14:07:09"},
    {u"'le' dd", u"le 05"},
    {u"\"mm\" mm", u"mm 09"},
    {u"yyyy-mm-dd", u"2011-09-05"},
    {u"DD/MM/YYYY", u"05/09/2011"},
    {u"HH:NN", u"14:07"},
    {u"mmmm", u"septembre"},
    {u"x", u"x"},
};

TEST(DateHeure, FormatDateTime) {
  for (const auto& c : kPictures) EXPECT_EQ(FormatDateTime(c.picture, kInstant), c.attendu) << VersUtf8(c.picture);
  EXPECT_EQ(FormatDateTime(u"c", 40791), u"05/09/2011");
  EXPECT_EQ(FormatDateTime(u"h:nn am/pm", 40791 + 0.5 / 24), u"12:30 am");
  EXPECT_EQ(FormatDateTime(u"h:nn am/pm", 40791.5), u"12:00 pm");
  EXPECT_EQ(FormatDateTime(u"mmm mmmm", EncodeDate(2011, 2, 1)), u"févr. février");
  EXPECT_EQ(FormatDateTime(u"ddd dddd", EncodeDate(2011, 9, 11)), u"dim. dimanche");
  EXPECT_EQ(FormatDateTime(u"yyyy", EncodeDate(5, 1, 1)), u"0005");
}

TEST(DateHeure, FormatDateTimeSeparateursDesParametres) {
  TFormatSettings p = FormatSettingsFrancais();
  p.DateSeparator = u'.';
  p.TimeSeparator = u'h';
  EXPECT_EQ(FormatDateTime(u"dd/mm/yyyy hh:nn", kInstant, p), u"05.09.2011 14h07");
  EXPECT_EQ(DateToStr(kInstant, p), u"05.09.2011");
}

TEST(DateHeure, TextesParDefaut) {
  EXPECT_EQ(DateToStr(kInstant), u"05/09/2011");
  EXPECT_EQ(TimeToStr(kInstant), u"14:07:09");
  EXPECT_EQ(DateTimeToStr(kInstant), u"05/09/2011 14:07:09");
  EXPECT_EQ(DateTimeToStr(40791), u"05/09/2011");
}

struct CasLecture {
  Chaine texte;
  int annee, mois, jour;
};

const CasLecture kLectures[] = {
    {u"05/09/2011", 2011, 9, 5}, {u"5/9/2011", 2011, 9, 5}, {u" 5 / 9 / 2011 ", 2011, 9, 5},
    {u"5/9", 2011, 9, 5},        {u"5/9/11", 2011, 9, 5},   {u"5/9/61", 1961, 9, 5},
    {u"5/9/60", 2060, 9, 5},     {u"5/9/0011", 11, 9, 5},   {u"29/02/2012", 2012, 2, 29},
};

TEST_F(DateHeureHorloge, StrToDate) {
  FixerHorloge(EncodeDate(2011, 6, 1));
  for (const auto& c : kLectures) {
    TDateTime d = 0;
    EXPECT_TRUE(TryStrToDate(c.texte, d)) << VersUtf8(c.texte);
    EXPECT_EQ(d, EncodeDate(c.annee, c.mois, c.jour)) << VersUtf8(c.texte);
    EXPECT_EQ(StrToDate(c.texte), EncodeDate(c.annee, c.mois, c.jour)) << VersUtf8(c.texte);
  }
  const Chaine kMauvaises[] = {u"31/02/2011", u"5-9-2011", u"abc", u"", u"5/9/2011 10:00",
                               u"5/9/2011/1", u"05/09/2011x", u"5", u"5/", u"5/9/", u"0/9/2011"};
  for (const Chaine& texte : kMauvaises) {
    TDateTime d = 7;
    EXPECT_FALSE(TryStrToDate(texte, d)) << VersUtf8(texte);
    EXPECT_EQ(d, 7);
    try {
      StrToDate(texte);
      ADD_FAILURE() << "pas d'exception pour " << VersUtf8(texte);
    } catch (const EConvertError& e) {
      EXPECT_EQ(e.Message(), u"'" + texte + u"' n'est pas une date valide");
    }
  }
}

TEST_F(DateHeureHorloge, StrToDateOrdreDesParametres) {
  FixerHorloge(EncodeDate(2011, 6, 1));
  TFormatSettings p = FormatSettingsFrancais();
  p.ShortDateFormat = u"yyyy-MM-dd";
  p.DateSeparator = u'-';
  EXPECT_EQ(StrToDate(u"2011-09-05", p), 40791);
  p.ShortDateFormat = u"M/d/yyyy";
  p.DateSeparator = u'/';
  EXPECT_EQ(StrToDate(u"9/5/2011", p), 40791);
  EXPECT_EQ(StrToDate(u"9/5", p), 40791);
  EXPECT_EQ(FormatDateTime(u"ddddd", 40791, p), u"9/5/2011");
}

}  // namespace

}  // namespace DateHeureTest
