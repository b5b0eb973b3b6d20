#pragma once
// The texts of the values that the browser client and the server exchange:
// booleans, padded numbers, sets written as strings of "1" and "0", week
// sets, colours, dates, alignments, font styles and decimal numbers with a
// comma; and the cutting of a text into fields at a separator. Class-level
// and stateless; only FormaterNombre and the date separator of
// StringToTDateTime read the program's format settings.
#include <cstdint>

#include "foundation/ClasseFinalisable.h"
#include "platform/Boolean.h"
#include "platform/DateHeure.h"
#include "platform/Ensemble.h"
#include "platform/Graphiques.h"
#include "platform/TableauDynamique.h"
#include "platform/Texte.h"

struct TTypeInfo;
struct TypeDomaine;

// The sets the exchange writes element by element: elements 0 to 87.
using TypeEnsembleHttp = TEnsemble<uint8_t, 0, 87>;

class _THttpChaine : public TClasseNonInstanciable {
  MK_CLASSE(_THttpChaine);

 public:
  // --- fields
  // The text before the first separator; AChaine keeps what follows the
  // separator. Without the separator (or with an empty one) the whole text,
  // and AChaine becomes empty.
  static Chaine DecodageInformation(Chaine& AChaine, ChaineVue ASeparateur);
  // The next field read as a 32-bit integer (decimal, or hexadecimal after
  // "$" or "0x"); false when it does not read, AValeur then unchanged. The
  // field is cut all the same.
  static bool DecoderInteger(Chaine& AChaine, ChaineVue ASeparateur, int32_t& AValeur);
  // As DecoderInteger, and false for a negative number.
  static bool DecoderCardinal(Chaine& AChaine, ChaineVue ASeparateur, uint32_t& AValeur);
  // The next field as it is; true.
  static bool DecoderString(Chaine& AChaine, ChaineVue ASeparateur, Chaine& AValeur);

  // --- booleans and sets
  // True for "1" and for "TRUE" in any case.
  static bool StringToBoolean(ChaineVue AChaine);
  static Chaine BooleanToString(bool AValeur);
  // ANombre characters, the k-th (from 1) "1" when k is in the set; element
  // 0 is never written and positions beyond 87 give "0".
  static Chaine TypeEnsembleToString(const TypeEnsembleHttp& AEnsemble, int32_t ANombre);
  // The positions k, from 1 to the smaller of ANombre and the text's
  // length, whose character is "1"; positions beyond 87 are ignored.
  static void StringToTypeEnsemble(ChaineVue AChaine, int32_t ANombre, TypeEnsembleHttp& AEnsemble);
  // One "1" or "0" per element, in order.
  static Chaine TypeChampsDeBitsToString(TOpenArray<Boolean> AChampsDeBits);
  // A set value described by ATypeInfo: its bytes, from the one holding the
  // lowest possible element to the one holding the highest, read as one
  // unsigned little-endian number, in decimal. Empty for a type that is not
  // a set (or none).
  static Chaine SetOfToString(const void* AValeur, const TTypeInfo* ATypeInfo);

  // --- week sets
  // 52 characters, the k-th "1" when week k is in the set.
  static Chaine TypeDomaineToString(const TypeDomaine& ADomaine);
  // Weeks 1 to 52 whose character is "1"; missing characters count as "0".
  static TypeDomaine StringToTypeDomaine(ChaineVue AChaine);
  // The week set's short form ("[1..3,5]"); a text that does not read gives
  // the empty set.
  static Chaine TypeDomaineToStringCourte(const TypeDomaine& ADomaine);
  static TypeDomaine StringCourteToTypeDomaine(ChaineVue AChaine);

  // --- numbers
  // Read as a 64-bit integer (0 when it does not read); 0 for a negative
  // number; otherwise its low 32 bits.
  static uint32_t StringToCardinal(ChaineVue AChaine);
  // Read as a 64-bit integer (0 when it does not read), its low 32 bits.
  static int32_t StringToInteger(ChaineVue AChaine);
  // Left-padded with "0" to ATaille characters.
  static Chaine CardinalToString(uint32_t AValeur, int32_t ATaille);
  // Left-padded with "0" to ATaille characters, in front of a minus sign:
  // -5 on 3 characters is "0-5".
  static Chaine IntegerToString(int32_t AValeur, int32_t ATaille);
  // Read with "," as decimal separator; 0 when it does not read.
  static double StringToDouble(ChaineVue AChaine);
  // The shortest exact form up to 15 significant digits, with ",".
  static Chaine DoubleToString(double AValeur);
  // Every "." and "," replaced by the program's decimal separator.
  static Chaine FormaterNombre(ChaineVue AChaine);

  // --- colours
  // "#" and the red, green and blue bytes in upper-case hexadecimal; the
  // high byte (system colours) is not written.
  static Chaine TColorToString(TColor ACouleur);
  // "#RRGGBB" (the "#" may be missing) to its colour; any other text raises
  // EConvertError.
  static TColor StringToTColor(ChaineVue AChaine);

  // --- dates
  // "dd/mm/yyyy"; with AAvecHeure and a time of day that is not midnight to
  // the second, followed by " hh:nn:ss".
  static Chaine TDateTimeToString(bool AAvecHeure, TDateTime ADate);
  // Day, month and year before the first blank, separated by ".", "/" or
  // the program's date separator; with AAvecHeure, hours, minutes and
  // seconds after the blank, separated by ":", as far as they are given.
  // An empty text, or one that does not read, gives 0.
  static TDateTime StringToTDateTime(ChaineVue AChaine, bool AAvecHeure);

  // --- alignment and font styles
  // "taCenter" and "taRightJustify"; anything else is left.
  static TAlignment StringToTAlignment(ChaineVue AChaine);
  static Chaine TAlignmentToString(TAlignment AAlignement);
  // The styles whose names ("fsBold", "fsItalic", "fsUnderline",
  // "fsStrikeOut") occur anywhere in the text.
  static TFontStyles StringToTFontStyles(ChaineVue AChaine);
  // The names of the styles, bold, italic, underline, strike-out in this
  // order, without separator.
  static Chaine TFontStylesToString(const TFontStyles& AStyles);
};
