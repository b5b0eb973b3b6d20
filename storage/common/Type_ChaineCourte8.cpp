#include "storage/common/Type_ChaineCourte8.h"

#include "storage/common/ChainePrefixee.h"
namespace Type_ChaineCourte8 {

Chaine EnChaine(const TypeChaineCourte8& AChaine) { return ChaineCourte::ChaineCourteEnChaine(&AChaine, 8); }

void DepuisChaine(TypeChaineCourte8& AChaine, ChaineVue ATexte) {
  ChaineCourte::ChaineEnChaineCourte(&AChaine, ATexte, 8);
}

void DepuisChainePrefixee(TypeChaineCourte8& AChaine, std::string_view AChainePrefixee) {
  ChainePrefixee::VersChaineCourte(&AChaine, AChainePrefixee, 8);
}

Chaine EnChaine(const TypeChaineCourte8Ansi& AChaine) { return ChaineCourte::ChaineCourteAnsiEnChaine(&AChaine, 8); }

}  // namespace Type_ChaineCourte8
