#include "storage/common/Type_ChaineCourte2.h"

#include "storage/common/ChainePrefixee.h"
namespace Type_ChaineCourte2 {

Chaine EnChaine(const TypeChaineCourte2& AChaine) { return ChaineCourte::ChaineCourteEnChaine(&AChaine, 2); }

void DepuisChaine(TypeChaineCourte2& AChaine, ChaineVue ATexte) {
  ChaineCourte::ChaineEnChaineCourte(&AChaine, ATexte, 2);
}

void DepuisChainePrefixee(TypeChaineCourte2& AChaine, std::string_view AChainePrefixee) {
  ChainePrefixee::VersChaineCourte(&AChaine, AChainePrefixee, 2);
}

Chaine EnChaine(const TypeChaineCourte2Ansi& AChaine) { return ChaineCourte::ChaineCourteAnsiEnChaine(&AChaine, 2); }

}  // namespace Type_ChaineCourte2
