#include "storage/common/Type_ChaineCourte28.h"

namespace Type_ChaineCourte28 {

Chaine EnChaine(const TypeChaineCourte28& AChaine) { return ChaineCourte::ChaineCourteEnChaine(&AChaine, 28); }

Chaine EnChaine(const void* AContenu) { return ChaineCourte::ChaineCourteEnChaine(AContenu, 28); }

}  // namespace Type_ChaineCourte28
