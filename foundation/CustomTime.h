#pragma once
// Integer-based helpers for times of day and short durations: seconds,
// minutes or hundredths of an hour written as hours and minutes (1h30), as
// hours and hundredths (1,50) or through digit pictures; conversions between
// minutes and hundredths of an hour; the check of a five-character time entry
// (09h30); times of day as counts of minutes.
//
// The unit texts (hours "h", minutes "mn", seconds "s") and the decimal
// separator are fixed the first time they are needed; the separator is a copy
// of the program's format settings at that moment (a decimal comma with the
// French settings), never the process locale. Main thread.
#include <cstdint>

#include "platform/DateHeure.h"
#include "platform/Texte.h"

class TCustomTime {
 public:
  TCustomTime() = delete;

  enum TypeFormatHeure : uint8_t { FH_HeuresMinutesSecondes, FH_HeuresMinutes, FH_CentiemesHeures };

  // The unit settings.
  static Char UniteHeures();
  static const Chaine& UniteMinutes();
  static Char UniteSecondes();
  static Char SeparateurDecimal();

  // "." when the hours unit is "h", else "h".
  static Char SeparateurHeureEtranger();

  // Hours, minutes and seconds of ASecondes through digit pictures (empty
  // pictures: "0", "00", "00"); "-" in front when ASecondes is negative.
  static Chaine FormaterHeure(int64_t ASecondes, TypeFormatHeure AFormat, ChaineVue ASeparateur,
                              ChaineVue AStrFormatH, ChaineVue AStrFormatM, ChaineVue AStrFormatS);

  // ASecondes as hours and minutes (1h30) or hours and hundredths (1,50), the
  // seconds going to the nearest minute (an exact half is dropped).
  static void TempsEnChaine(int64_t ASecondes, ChaineVue Remplissage, bool EnCentiemes, bool AvecMn,
                            Chaine& AChaine, ChaineVue CaracHeure, bool AvecSepMilliers);

  // Hundredths of an hour as hours and hundredths or hours and minutes.
  static Chaine HeureEnChaine(int32_t HeureCentieme, bool EnCentiemes, bool Format, ChaineVue CarSepar);

  // A length counted in thousandths of a time slot, PlacesHeure slots in an
  // hour. Hours mode needs PlacesHeure from 1 to 36, the other mode a
  // PlacesHeure above 0: other values raise EArgumentException.
  static Chaine DureePlaceEnChaine(bool EnHeure, uint32_t PlacesHeure, int32_t NbPlaces);

  static Chaine DureeEnChaineSelonFormat(int32_t ADuree, bool ADureeEnCentieme, bool AFormatCentieme);

  // Minutes read from "1h30", "1.30", "90", "h45", "-1h30". A part that is
  // not an integer raises EConvertError; a total beyond 32 bits ERangeError.
  static int32_t StringToMinute(ChaineVue AChaine);
  static Chaine MinuteToString(int32_t AMinutes);
  static int32_t CentihourToMinute(int32_t ACentihours);
  static int32_t MinuteToCentihour(int32_t AMinutes);
  static double MinuteToHour(int32_t AMinutes);
  // Hundredths read from "1,50" (150); "1,5" gives 105. Errors as StringToMinute.
  static int32_t StringToCentihour(ChaineVue AChaine);
  static Chaine CentihourToString(int32_t ACentihours, bool Minimiser);

  // Whole minutes between the two instants (whole days counted on 16 bits).
  static int32_t DifferenceDateTime(TDateTime D1, TDateTime D2);
  // Milliseconds + seconds x 100 + minutes x 6000 + hours x 360000 + days x
  // 8640000 of |D2 - D1|: the terms are not in one unit; kept as it is.
  static int32_t DifferenceDateTimeMS(TDateTime D1, TDateTime D2);

  // Checks and completes a five-character entry such as "9 h30" (-> " 9h30");
  // the changes stay in AChaine even when the answer is false. A text shorter
  // than five characters is refused.
  static bool ValideTime(Chaine& AChaine, Char AAbreviationHeure);
  static bool ValideTime(Chaine& AChaine);
  // True, and AChaine emptied, when characters 1, 2, 4 and 5 are blanks; a
  // text shorter than five characters is not an empty entry.
  static bool EmptyTime(Chaine& AChaine);

  // AHeures:AMinutes:00; a whole day (1.0) when AHeures is above 23. Minutes
  // above 59 raise EConvertError.
  static TDateTime EncoderHeures(uint16_t AHeures, uint16_t AMinutes);
  static int32_t DateTimeEnMinutes(TDateTime ADateTime);
  // 1440 minutes or more give 1.0; a negative count raises EArgumentException.
  static TDateTime MinutesEnDateTime(int32_t AMinutes);
};

// Writes ANombre (not negative) through a digit picture read from right to
// left: "0" a digit, "#" a digit or a blank, "*" all remaining digits, "[...]"
// a section dropped when no digit remains, any other character itself.
void FormaterNombreMasque(ChaineVue APicture, Chaine& AResultat, int64_t ANombre);
