#include "storage/common/Type_ChaineCourte6.h"

#include "storage/common/ChainePrefixee.h"
namespace Type_ChaineCourte6 {

Chaine EnChaine(const TypeChaineCourte6& AChaine) { return ChaineCourte::ChaineCourteEnChaine(&AChaine, 6); }

void DepuisChaine(TypeChaineCourte6& AChaine, ChaineVue ATexte) {
  ChaineCourte::ChaineEnChaineCourte(&AChaine, ATexte, 6);
}

void DepuisChainePrefixee(TypeChaineCourte6& AChaine, std::string_view AChainePrefixee) {
  ChainePrefixee::VersChaineCourte(&AChaine, AChainePrefixee, 6);
}

}  // namespace Type_ChaineCourte6
