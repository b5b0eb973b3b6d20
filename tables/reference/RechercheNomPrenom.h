#pragma once
// The loose comparison of names that the teachers' and inspectors' finders
// share: blanks and hyphens do not count, nor do case and diacritics, so
// that "Le Goff" finds "LEGOFF" and "Jean Pierre" finds "Jean-Pierre".
//   const Chaine nom = NomApproche(ANom);
//   ... if (EgalApproche(article.Nom, nom)) ...
#include "platform/Texte.h"

// The text without its blanks and hyphens.
Chaine NomApproche(ChaineVue ATexte);

// Whether AStocke, once its blanks and hyphens are removed, equals
// AChercheApproche (already through NomApproche) ignoring case and
// diacritics.
bool EgalApproche(ChaineVue AStocke, const Chaine& AChercheApproche);
