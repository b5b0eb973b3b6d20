#pragma once
// The loose comparison of names that the finders of teachers, inspectors,
// staff and pupils share: blanks and hyphens do not count, nor do case and
// diacritics, so that "Le Goff" finds "LEGOFF" and "Jean Pierre" finds
// "Jean-Pierre".
//   const Chaine nom = NomApproche(ANom);
//   ... if (EgalApproche(article.Nom, nom)) ...
// Main thread only, as the tables.
#include "datacore/XiClientServeurType.h"
#include "foundation/TypeListe.h"
#include "platform/Texte.h"

// The text without its blanks and hyphens.
Chaine NomApproche(ChaineVue ATexte);

// Whether AStocke, once its blanks and hyphens are removed, equals
// AChercheApproche (already through NomApproche) ignoring case and
// diacritics.
bool EgalApproche(ChaineVue AStocke, const Chaine& AChercheApproche);

// The articles of ATable whose Nom and first-name field (AChampPrenom: the
// tables that hold several first names call it Prenoms) equal ANom and
// APrenom loosely, in the table's creation order.
template <class T>
TypeListeCardinal NumerosDeNomPrenomApproche(TXiClientServeur<T>& ATable, const Chaine& ANom, const Chaine& APrenom,
                                             Chaine T::*AChampPrenom) {
  const Chaine nom = NomApproche(ANom);
  const Chaine prenom = NomApproche(APrenom);
  TypeListeCardinal liste;
  TParcoursIndex parcours;
  T article;
  ATable.InitParcours(parcours);
  while (ATable.ParcoursSuivantEtLire(parcours, article))
    if (EgalApproche(article.Nom, nom) && EgalApproche(article.*AChampPrenom, prenom))
      liste.Ajouter(parcours.NumeroCourant);
  return liste;
}

// The articles of ATable whose Nom and Prenom equal ANom and APrenom loosely,
// in the table's creation order.
template <class T>
TypeListeCardinal NumerosDeNomPrenomApproche(TXiClientServeur<T>& ATable, const Chaine& ANom, const Chaine& APrenom) {
  return NumerosDeNomPrenomApproche(ATable, ANom, APrenom, &T::Prenom);
}
