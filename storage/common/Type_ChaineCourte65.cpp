#include "storage/common/Type_ChaineCourte65.h"

namespace Type_ChaineCourte65 {

Chaine EnChaine(const TypeChaineCourte65& AChaine) { return ChaineCourte::ChaineCourteEnChaine(&AChaine, 65); }

Chaine EnChaine(const void* AContenu) { return ChaineCourte::ChaineCourteEnChaine(AContenu, 65); }

}  // namespace Type_ChaineCourte65
