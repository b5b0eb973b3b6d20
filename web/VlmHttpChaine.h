#pragma once
// THttpChaine: the exchange's texts of marks and rounding modes, beside the
// texts of the other values that it inherits from _THttpChaine. Marks always
// travel with "," as decimal separator, whatever the program's settings:
// 12.50 is "12,50"; the 32-bit and real marks are written without a digit
// before the separator below 1 (0.50 is ",50"). The special marks travel as
// their long labels ("Abs", ...), the empty marks -1 and -2 as the empty
// text. Any thread: the labels are read once, by the first to ask.
#include "http/HttpChaine.h"
#include "platform/Texte.h"
#include "tables/types/Type_Arrondi.h"
#include "tables/types/Type_Note.h"

class THttpChaine : public _THttpChaine {
  MK_CLASSE(THttpChaine);

 public:
  static Chaine TypeNoteToString(TypeNote ANote);
  static Chaine TypeLongNoteToString(TypeLongNote ANote);
  static Chaine TypeDoubleNoteToString(double ANote);
  // The first "," stands for the decimal separator; the empty text is the
  // empty mark, the special labels their codes. Any other text that is not a
  // mark raises EConvertError.
  static TypeNote StringToTypeNote(ChaineVue AChaine);

  // The ordinal in decimal.
  static Chaine TypeArrondiToString(Type_Arrondi::TypeArrondi AArrondi);
  // A text that is not the decimal ordinal of a rounding mode gives
  // PasDArrondi.
  static Type_Arrondi::TypeArrondi StringToTypeArrondi(ChaineVue AChaine);

  // Releases the mark labels (the exit finaliser).
  static void Finaliser();
};
