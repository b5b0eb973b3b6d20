#include "platform/ParametresFormat.h"

#include <gtest/gtest.h>

#include "platform/Conversions.h"
#include "platform/DateHeure.h"
#include "platform/Format.h"

namespace ParametresFormatTest {

namespace {

TEST(ParametresFormat, ValeursFrancaises) {
  const TFormatSettings& p = FormatSettingsFrancais();
  EXPECT_EQ(p.DecimalSeparator, u',');
  EXPECT_EQ(p.ThousandSeparator, u'\u00A0');
  EXPECT_EQ(p.DateSeparator, u'/');
  EXPECT_EQ(p.TimeSeparator, u':');
  EXPECT_EQ(p.ShortDateFormat, u"dd/MM/yyyy");
  EXPECT_EQ(p.LongDateFormat, u"dddd d MMMM yyyy");
  EXPECT_EQ(p.LongMonthNames[0], u"janvier");
  EXPECT_EQ(p.LongMonthNames[11], u"décembre");
  EXPECT_EQ(p.ShortMonthNames[0], u"janv.");
  EXPECT_EQ(p.ShortMonthNames[7], u"août");
  EXPECT_EQ(p.LongDayNames[0], u"dimanche");
  EXPECT_EQ(p.LongDayNames[6], u"samedi");
  EXPECT_EQ(p.ShortDayNames[0], u"dim.");
  EXPECT_EQ(p.CurrencyString, u"€");
}

TEST(ParametresFormat, ParametresDuProgrammeParDefaut) {
  TFormatSettings& p = FormatSettings();
  EXPECT_EQ(p.DecimalSeparator, FormatSettingsFrancais().DecimalSeparator);
  EXPECT_EQ(p.LongDateFormat, FormatSettingsFrancais().LongDateFormat);
  const TFormatSettings sauvegarde = p;
  p.DecimalSeparator = u'.';
  p.LongMonthNames[8] = u"September";
  EXPECT_EQ(FloatToStr(1.5), u"1.5");
  EXPECT_EQ(Format(u"%.1f", {1.25}), u"1.3");
  EXPECT_EQ(FormatDateTime(u"mmmm", EncodeDate(2011, 9, 5)), u"September");
  p = sauvegarde;
  EXPECT_EQ(FloatToStr(1.5), u"1,5");
  // The French settings themselves never change.
  EXPECT_EQ(FormatSettingsFrancais().DecimalSeparator, u',');
}

}  // namespace

}  // namespace ParametresFormatTest
