#include "storage/common/Type_ChaineCourte5.h"

namespace Type_ChaineCourte5 {

Chaine EnChaine(const TypeChaineCourte5& AChaine) { return ChaineCourte::ChaineCourteEnChaine(&AChaine, 5); }

void DepuisChaine(TypeChaineCourte5& AChaine, ChaineVue ATexte) {
  ChaineCourte::ChaineEnChaineCourte(&AChaine, ATexte, 5);
}

Chaine EnChaine(const TypeChaineCourte5Ansi& AChaine) { return ChaineCourte::ChaineCourteAnsiEnChaine(&AChaine, 5); }

TypeChaineCourte5 EnChaineCourte(const TypeChaineCourte5Ansi& AChaine) {
  TypeChaineCourte5 resultat;
  ChaineCourte::ChaineEnChaineCourte(&resultat, EnChaine(AChaine), 5);
  return resultat;
}

}  // namespace Type_ChaineCourte5
