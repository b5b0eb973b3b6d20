#pragma once
// Composed strings: enumerations such as "a, b, c et d" built from three
// patterns, one for a single fragment ("$1"), one for two ("$1 et $2") and
// one for three or more ("$1, $2 et $3", where ", " repeats between the
// leading fragments and " et " comes before the last).
//
//   TypeChaineComposee c;
//   c.Initialiser(u"$1", u"$1 et $2", u"$1, $2 et $3");
//   c.Ajouter(u"a"); c.Ajouter(u"b"); c.Ajouter(u"c"); c.Ajouter(u"d");
//   c.Resultat();   // "a, b, c et d"
#include <cstdint>

#include "platform/Texte.h"

struct TypeChaineComposee {
  // Clears the fragments and reads the patterns: AFormatUn must hold "$1",
  // AFormatDeux "$1" then "$2", AFormatN "$1", "$2" then "$3". A pattern that
  // does not raises Exception "Erreur de format de chaine composée "<pattern>"".
  void Initialiser(const Chaine& AFormatUn, const Chaine& AFormatDeux, const Chaine& AFormatN);
  void Ajouter(const Chaine& AFragment);
  Chaine Resultat() const;

  uint32_t FNombreDeFragments = 0;
  Chaine FChaine1;
  Chaine FChaine2;
  Chaine FChaine3;
  Chaine FPrefixeUnFragment;
  Chaine FSuffixeUnFragment;
  Chaine FPrefixeDeuxFragments;
  Chaine FSeparateurDeuxFragments;
  Chaine FSuffixeDeuxFragments;
  Chaine FPrefixeNFragments;
  Chaine FSeparateurRepeteNFragments;
  Chaine FSeparateurFinalNFragments;
  Chaine FSuffixeNFragments;
};
