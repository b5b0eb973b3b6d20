#pragma once
// The format settings of numbers and dates. The program formats with its own
// settings, never the process locale: FormatSettings() starts as the French
// settings (those of a French Windows) and is the default of every routine
// that takes no explicit settings. Change it only at start, on the main
// thread; routines read it without a lock.
#include <array>
#include <cstdint>

#include "platform/Texte.h"

struct TFormatSettings {
  Char DecimalSeparator = u',';
  // A no-break space, as French Windows groups thousands.
  Char ThousandSeparator = u'\u00A0';
  Char DateSeparator = u'/';
  Char TimeSeparator = u':';
  Char ListSeparator = u';';
  // Pictures of FormatDateTime; "/" and ":" stand for the separators above.
  Chaine ShortDateFormat;
  Chaine LongDateFormat;
  Chaine ShortTimeFormat;
  Chaine LongTimeFormat;
  Chaine TimeAMString;
  Chaine TimePMString;
  // Index 0 = January.
  std::array<Chaine, 12> ShortMonthNames;
  std::array<Chaine, 12> LongMonthNames;
  // Index 0 = Sunday.
  std::array<Chaine, 7> ShortDayNames;
  std::array<Chaine, 7> LongDayNames;
  Chaine CurrencyString;
  // 0 "€1", 1 "1€", 2 "€ 1", 3 "1 €".
  uint8_t CurrencyFormat = 3;
  // As Windows' negative currency patterns; 8 is "-1 €".
  uint8_t NegCurrFormat = 8;
  uint8_t CurrencyDecimals = 2;
  // Two-digit years within this many years of the current year, before or
  // after, are read in the current century window.
  uint16_t TwoDigitYearCenturyWindow = 50;
};

const TFormatSettings& FormatSettingsFrancais();
// The program-wide settings (see above).
TFormatSettings& FormatSettings();
