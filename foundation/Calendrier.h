#pragma once
// The calendar of the school year. A year is anchored on its first date:
// school week 1 is the seven days that begin on that date, week 2 the next
// seven, and so on (the day before the first date is week 0); the months of
// the year are counted from the month of that date (month 1) to the same month
// a year later (month 13). Weekdays are numbered 1 = Sunday to 7 = Saturday;
// the calendar week is the ISO 8601 week.
// Names of days and months, short dates and date reading follow the
// program's format settings (French by default). Class-level operations only.
#include <cstdint>

#include "platform/DateHeure.h"
#include "platform/Texte.h"

// A month of the school year (1 to 13), or a calendar month (1 to 12).
using TypeNombreMois = uint8_t;
// A day of a month (1 to 31).
using TypeNombreJours = uint8_t;

class TMethodesCalendrier {
 public:
  TMethodesCalendrier() = delete;

  // Days of calendar month AMois (1 to 12) of AAnnee; another month raises
  // ERangeError.
  static TypeNombreJours NombreJours(uint16_t AAnnee, TypeNombreMois AMois);
  // The school week of ADate (times of day never matter), or with ACalendaire
  // its ISO week.
  static int32_t NumeroSemaine(TDateTime ADate, TDateTime APremiereDate, bool ACalendaire);
  // The school week of ADate and its day in that week, 0 to 6.
  static void DateEnSemaineEtJour(TDateTime ADate, TDateTime APremiereDate, int32_t& ASemaine, int32_t& AJour);
  // The date read with the program's format settings; -1 when the text is not
  // a date.
  static TDateTime ChaineEnDate(ChaineVue AChaine);
  // Monday for a Monday, the Monday before for Tuesday to Thursday, the next
  // Monday for Friday to Sunday.
  static TDateTime LundiLePlusProche(TDateTime ADate);
  // The day with weekday APremierJourSemaine among the three days before and
  // after ADate.
  static TDateTime PremierJourSemaineLePlusProche(uint32_t APremierJourSemaine, TDateTime ADate);
  // The same for the weekday before APremierJourSemaine (a week's last day).
  static TDateTime DernierJourSemaineLePlusProche(uint32_t APremierJourSemaine, TDateTime ADate);
  // The Monday nearest 1 September of the school year of ADate (Tuesday and
  // Wednesday go back, Thursday to Sunday forward).
  static TDateTime PremierJourAnneeScolaireParDefaut(TDateTime ADate);
  // "2011-2012" for any date of 2011.
  static Chaine StrAnneeScolaire(TDateTime ADate);
  // The week number in decimal, or with ACalendaire the ISO week of the first
  // day of that school week.
  static Chaine NumeroSemaineEnChaine(uint32_t ANumeroSemaine, TDateTime APremiereDate, bool ACalendaire);
  // ADate + 7 x ANombreSemaines as a short date.
  static Chaine PlusXSemainesEnChaine(TDateTime ADate, int32_t ANombreSemaines);
  // The calendar month of month ARangMois of the school year.
  static TypeNombreMois NumeroDuMoisDeRang(TDateTime APremiereDate, uint32_t ARangMois);
  // The 1st day of month ARangMois of the school year; with AChercherLundi
  // the Monday on or before it.
  static TDateTime PremierJourDuMois(TDateTime APremiereDate, uint32_t ARangMois, bool AChercherLundi);
  // The day of school week ANumeroSemaine whose weekday is AJourSemaine; the
  // time of day of APremiereDate stays.
  static TDateTime Date(uint32_t ANumeroSemaine, int32_t AJourSemaine, TDateTime APremiereDate);
  // The short or long name of weekday AJourSemaine (1 = Sunday); a number
  // outside 1 to 7 raises ERangeError.
  static Chaine JourSemaineToStr(uint32_t AJourSemaine, bool NomLong);
  // The short or long name of calendar month ANumeroDuMois, its first letter
  // upper-cased on demand; a number outside 1 to 12 raises ERangeError.
  static Chaine StrNumeroMoisEnFrancais(TypeNombreMois ANumeroDuMois, bool AvecMoisLong,
                                        bool APremiereLettreMajuscule);
  // Replaces the two characters after the first space (a month number) by
  // the month's name: "12 03 2012" becomes "12 mars 2012". A month number
  // that is not an integer raises EConvertError, one outside 1 to 12
  // ERangeError.
  static void ConvertirLeMoisEnFrancais(Chaine& AChaineDate, bool AvecMoisLong, bool APremiereLettreMajuscule);
  // The first and last school weeks of month AMois of the school year; with
  // ACorrigerHorsAnnee the last is kept at 52 at most.
  static void CalculerSemainesDuMoisNumero(TypeNombreMois AMois, TDateTime APremiereDate, int32_t& ADebut,
                                           int32_t& AFin, bool ACorrigerHorsAnnee);
  // The month that holds at least four days of school week ANumeroSemaine
  // (AMois calendar, ANumeroMois its rank in the school year) and the weeks of
  // that month, partial weeks going to the month that holds most of them.
  static void CalculerSemainesEtMoisPourLaSemaineNumero(uint32_t ANumeroSemaine, TDateTime APremiereDate,
                                                        int32_t& ADebut, int32_t& AFin, TypeNombreMois& AMois,
                                                        TypeNombreMois& ANumeroMois);
  // The calendar year and month of month AMoisRelatif of the school year and
  // its first and last days (month 1 starts on the first date's day, month
  // 13 ends the day before the anniversary).
  static void AnalyserMois(uint8_t AMoisRelatif, TDateTime APremiereDate, uint16_t& AAnnee, uint16_t& AMois,
                           uint16_t& APremierJour, uint16_t& ADernierJour);
  static void AnalyserMois(uint8_t AMoisRelatif, TDateTime APremiereDate, uint16_t& AAnnee, uint16_t& AMois);
  static TypeNombreMois GetNumeroMoisAbsolu(uint8_t AMoisRelatif, TDateTime APremiereDate);
};
