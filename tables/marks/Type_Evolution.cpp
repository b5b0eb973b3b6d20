#include "tables/marks/Type_Evolution.h"

TypeEvolution ChaineEnEvolution(const Chaine& ATexte) {
  if (ATexte == u"+") return TypeEvolution::Hausse;
  if (ATexte == u"=") return TypeEvolution::sTable;
  if (ATexte == u"-") return TypeEvolution::Baisse;
  return TypeEvolution::Vide;
}

void EvolutionEnChaine(TypeEvolution AEvolution, Chaine& ATexte) {
  switch (AEvolution) {
    case TypeEvolution::Hausse:
      ATexte = u"+";
      return;
    case TypeEvolution::sTable:
      ATexte = u"=";
      return;
    case TypeEvolution::Baisse:
      ATexte = u"-";
      return;
    case TypeEvolution::Vide:
      break;
  }
  // An out-of-range value read from outside shows no sign either.
  ATexte.clear();
}
