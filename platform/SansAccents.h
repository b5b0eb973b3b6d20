#pragma once
// Texts compared and reduced without their accents, with ICU and French
// rules (never the process locale). Callable from any thread.
#include "platform/Texte.h"

// -1, 0 or 1: French collation at primary strength, so case and diacritics
// are ignored ("Élève" equals "eleve"), with string sort: hyphens,
// apostrophes and other symbols count as characters of their own
// ("co-op" differs from "coop").
int ComparerTextesSansAccents(ChaineVue A, ChaineVue B);

// The compatibility decomposition of the text without its combining marks:
// "é" -> "e", "ﬁ" -> "fi", "²" -> "2", a no-break space -> " ". Characters
// without a decomposition are kept ("ø", "ł", "€").
Chaine SansDiacritiques(ChaineVue ATexte);
