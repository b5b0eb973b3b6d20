#pragma once
// Dates and times as the runtime keeps them: TDateTime counts days since
// 1899-12-30, the time of day being the fraction. Every date and time the
// program reads ("now", "today") comes from one program clock, which tests
// fix with FixerHorloge. Names of days and months come from the format
// settings (French by default).
#include <cstdint>

#include "platform/ParametresFormat.h"
#include "platform/Texte.h"

using TDateTime = double;

// Decoding rounds the instant to the millisecond; before 1899-12-30 the day
// counts towards zero and the fraction's absolute value is the time of day.
// Years 1..9999. Bad arguments raise EConvertError "Argument de date incorrect".
TDateTime EncodeDate(int AAnnee, int AMois, int AJour);
bool TryEncodeDate(int AAnnee, int AMois, int AJour, TDateTime& ADate);
void DecodeDate(TDateTime ADate, uint16_t& AAnnee, uint16_t& AMois, uint16_t& AJour);
void DecodeDate(TDateTime ADate, int& AAnnee, int& AMois, int& AJour);
// Hours 0..23, minutes and seconds 0..59, milliseconds 0..999. Bad arguments
// raise EConvertError "Argument d'heure incorrect".
TDateTime EncodeTime(int AHeure, int AMinute, int ASeconde, int AMilliseconde);
bool TryEncodeTime(int AHeure, int AMinute, int ASeconde, int AMilliseconde, TDateTime& AHeureCalculee);
void DecodeTime(TDateTime AHeure, uint16_t& AHeures, uint16_t& AMinutes, uint16_t& ASecondes,
                uint16_t& AMillisecondes);
void DecodeTime(TDateTime AHeure, int& AHeures, int& AMinutes, int& ASecondes, int& AMillisecondes);

// 1 = Sunday .. 7 = Saturday.
int DayOfWeek(TDateTime ADate);
bool IsLeapYear(int AAnnee);
// 28..31; 0 for a month outside 1..12.
int DaysInAMonth(int AAnnee, int AMois);
// ISO 8601 week (1..53; weeks start on Monday, week 1 holds the first
// Thursday). The second form also gives the year the week belongs to.
int WeekOfTheYear(TDateTime ADate);
int WeekOfTheYear(TDateTime ADate, uint16_t& AAnnee);

// The program clock: local time, or the instant fixed by FixerHorloge.
TDateTime Now();
TDateTime Date();
TDateTime Time();
// Fixes the clock at AInstant until LibererHorloge (for tests).
void FixerHorloge(TDateTime AInstant);
void LibererHorloge();

TDateTime IncDay(TDateTime ADate, int ANombre = 1);
// Same day ANombre months later, clipped to the month's last day; keeps the time.
TDateTime IncMonth(TDateTime ADate, int ANombre = 1);
// The integer part and the fraction of ADate.
TDateTime DateOf(TDateTime ADate);
TDateTime TimeOf(TDateTime ADate);

// Pictures (case-insensitive): d dd ddd dddd ddddd dddddd, m mm mmm mmmm (m
// right after h or hh means minutes), yy yyyy, h hh, n nn, s ss, z zzz,
// am/pm a/p ampm (12-hour clock), / and : (the settings' separators), c t tt,
// "text" and 'text'. An empty picture gives the "c" form.
Chaine FormatDateTime(ChaineVue APicture, TDateTime ADate);
Chaine FormatDateTime(ChaineVue APicture, TDateTime ADate, const TFormatSettings& AParametres);
Chaine DateToStr(TDateTime ADate);
Chaine DateToStr(TDateTime ADate, const TFormatSettings& AParametres);
Chaine TimeToStr(TDateTime AHeure);
Chaine TimeToStr(TDateTime AHeure, const TFormatSettings& AParametres);
Chaine DateTimeToStr(TDateTime ADate);
Chaine DateTimeToStr(TDateTime ADate, const TFormatSettings& AParametres);

// Reads a date in the order of ShortDateFormat (day/month/year in French):
// numbers separated by the date separator; a missing year is the current
// year, a two-digit year falls in the century window. Error:
// EConvertError "'<text>' n'est pas une date valide".
TDateTime StrToDate(ChaineVue AChaine);
TDateTime StrToDate(ChaineVue AChaine, const TFormatSettings& AParametres);
bool TryStrToDate(ChaineVue AChaine, TDateTime& ADate);
bool TryStrToDate(ChaineVue AChaine, TDateTime& ADate, const TFormatSettings& AParametres);
