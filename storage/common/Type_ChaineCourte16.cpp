#include "storage/common/Type_ChaineCourte16.h"

#include "storage/common/ChainePrefixee.h"
namespace Type_ChaineCourte16 {

Chaine EnChaine(const TypeChaineCourte16& AChaine) { return ChaineCourte::ChaineCourteEnChaine(&AChaine, 16); }

void DepuisChaine(TypeChaineCourte16& AChaine, ChaineVue ATexte) {
  ChaineCourte::ChaineEnChaineCourte(&AChaine, ATexte, 16);
}

void DepuisChainePrefixee(TypeChaineCourte16& AChaine, std::string_view AChainePrefixee) {
  ChainePrefixee::VersChaineCourte(&AChaine, AChainePrefixee, 16);
}

bool Differe(const TypeChaineCourte16& AChaine, ChaineVue ATexte) { return EnChaine(AChaine) != ATexte; }

}  // namespace Type_ChaineCourte16
