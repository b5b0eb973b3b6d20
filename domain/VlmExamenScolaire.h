#pragma once
// The display texts of the exam under the school exams' cursor of the
// current base: its abbreviation, and its series label as the pupils' exam
// sheets show it. The caller makes the exam current first; without a
// current exam both read the blank record. Main thread only.
#include "platform/Texte.h"

namespace VlmExamenScolaire {

void AbreviationExamenCourant(Chaine& AResultat);
// "Série", a space and the short label (ACourt) or the long one; the long
// form of the two foreign-language exams (origins 3 and 5) ends with a space
// and "ou étrangère".
void LibelleSerieExamenCourant(bool ACourt, Chaine& AResultat);

}  // namespace VlmExamenScolaire
