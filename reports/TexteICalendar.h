#pragma once
// The text forms of iCalendar files (RFC 5545): TEXT values escaped, content
// lines folded to 75 octets of UTF-8 and ended by CR LF, and date-times as
// wall-clock or UTC forms. The texts are UTF-16 here and become the UTF-8
// of the file when they are sent; the folding counts their UTF-8 octets.
#include "platform/DateHeure.h"
#include "platform/Texte.h"

namespace TexteICalendar {

// "\" -> "\\", ";" -> "\;", "," -> "\,", a line break (CR LF, LF or CR
// alone) -> "\n"; every other character as it is.
Chaine EchapperTexte(ChaineVue ATexte);
// The content line ALigne folded: no line longer than 75 octets of UTF-8
// (CR LF not counted), each continuation line starting with one space, no
// character (nor surrogate pair) cut in two; every line ended by CR LF.
Chaine LigneContenu(ChaineVue ALigne);
// "20250901T080000": a wall-clock date-time, to the second.
Chaine DateHeureLocale(TDateTime ADateHeure);
// "20250901T060000Z": a UTC date-time, to the second.
Chaine DateHeureUTC(TDateTime ADateHeure);

}  // namespace TexteICalendar
