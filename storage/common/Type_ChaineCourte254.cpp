#include "storage/common/Type_ChaineCourte254.h"

namespace Type_ChaineCourte254 {

Chaine EnChaine(const TypeChaineCourte254& AChaine) { return ChaineCourte::ChaineCourteEnChaine(&AChaine, 254); }

Chaine EnChaine(const void* AContenu) { return ChaineCourte::ChaineCourteEnChaine(AContenu, 254); }

}  // namespace Type_ChaineCourte254
