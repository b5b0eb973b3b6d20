#pragma once
// Conversions between numbers and texts, as the runtime does them. Texts use
// the program's format settings (decimal comma), never the process locale.
// Errors raise EConvertError with the runtime's French messages.
#include <cstdint>

#include "platform/ParametresFormat.h"
#include "platform/Texte.h"

enum TFloatFormat { ffGeneral, ffExponent, ffFixed, ffNumber, ffCurrency };

Chaine IntToStr(int64_t AValeur);
Chaine UIntToStr(uint64_t AValeur);

// Integer texts: leading blanks, an optional sign, decimal digits or
// hexadecimal after "$", "0x" or "0X". Trailing characters or a value out of
// range are errors: "'<text>' n'est pas une valeur entière valide".
int32_t StrToInt(ChaineVue AChaine);
bool TryStrToInt(ChaineVue AChaine, int32_t& AValeur);
int32_t StrToIntDef(ChaineVue AChaine, int32_t ADefaut);
int64_t StrToInt64(ChaineVue AChaine);
bool TryStrToInt64(ChaineVue AChaine, int64_t& AValeur);
int64_t StrToInt64Def(ChaineVue AChaine, int64_t ADefaut);

// General format with 15 significant digits: "0,1", "1E20", "1,5E-5".
// NaN and infinities give "NAN", "INF", "-INF".
Chaine FloatToStr(double AValeur);
Chaine FloatToStr(double AValeur, const TFormatSettings& AParametres);
// APrecision is the number of significant digits (at most 18); ADigits is the
// number of decimals for ffFixed/ffNumber/ffCurrency and the minimum number of
// exponent digits (0..4) for ffGeneral/ffExponent.
Chaine FloatToStrF(double AValeur, TFloatFormat AFormat, int APrecision, int ADigits);
Chaine FloatToStrF(double AValeur, TFloatFormat AFormat, int APrecision, int ADigits,
                   const TFormatSettings& AParametres);
// Pictures: 0 # . , E+ E- e+ e-, "text" and 'text', up to three sections
// (positive;negative;zero) separated by ';'. Ties round away from zero.
Chaine FormatFloat(ChaineVue APicture, double AValeur);
Chaine FormatFloat(ChaineVue APicture, double AValeur, const TFormatSettings& AParametres);

// Reads a number with the settings' decimal separator, an optional sign and
// exponent; surrounding blanks are allowed. Error message:
// "'<text>' n'est pas une valeur en virgule flottante valide".
double StrToFloat(ChaineVue AChaine);
double StrToFloat(ChaineVue AChaine, const TFormatSettings& AParametres);
bool TryStrToFloat(ChaineVue AChaine, double& AValeur);
bool TryStrToFloat(ChaineVue AChaine, double& AValeur, const TFormatSettings& AParametres);

// "-1"/"0", or "True"/"False" when AUtiliserTextes.
Chaine BoolToStr(bool AValeur, bool AUtiliserTextes = false);

// Rounds half to even (Round(2.5) = 2, Round(3.5) = 4). A value outside the
// range of int64_t raises EInvalidOp, as do NaN and infinities.
int64_t Round(double AValeur);
// Drops the fraction (towards zero); same range rule as Round.
int64_t Trunc(double AValeur);
// Fractional part, with the value's sign.
double Frac(double AValeur);
// Integer part as a double (towards zero).
double Int(double AValeur);
