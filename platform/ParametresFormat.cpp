#include "platform/ParametresFormat.h"

namespace {

TFormatSettings CreerFrancais() {
  TFormatSettings p;
  p.DecimalSeparator = u',';
  p.ThousandSeparator = u'\u00A0';
  p.DateSeparator = u'/';
  p.TimeSeparator = u':';
  p.ListSeparator = u';';
  p.ShortDateFormat = u"dd/MM/yyyy";
  p.LongDateFormat = u"dddd d MMMM yyyy";
  p.ShortTimeFormat = u"hh:mm";
  p.LongTimeFormat = u"hh:mm:ss";
  p.TimeAMString = u"AM";
  p.TimePMString = u"PM";
  p.ShortMonthNames = {u"janv.", u"févr.", u"mars", u"avr.", u"mai",  u"juin",
                       u"juil.", u"août",  u"sept.", u"oct.", u"nov.", u"déc."};
  p.LongMonthNames = {u"janvier", u"février", u"mars",      u"avril",   u"mai",      u"juin",
                      u"juillet", u"août",    u"septembre", u"octobre", u"novembre", u"décembre"};
  p.ShortDayNames = {u"dim.", u"lun.", u"mar.", u"mer.", u"jeu.", u"ven.", u"sam."};
  p.LongDayNames = {u"dimanche", u"lundi", u"mardi", u"mercredi", u"jeudi", u"vendredi", u"samedi"};
  p.CurrencyString = u"€";
  p.CurrencyFormat = 3;
  p.NegCurrFormat = 8;
  p.CurrencyDecimals = 2;
  p.TwoDigitYearCenturyWindow = 50;
  return p;
}

}  // namespace

const TFormatSettings& FormatSettingsFrancais() {
  static const TFormatSettings parametres = CreerFrancais();
  return parametres;
}

TFormatSettings& FormatSettings() {
  static TFormatSettings parametres = FormatSettingsFrancais();
  return parametres;
}
