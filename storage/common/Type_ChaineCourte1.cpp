#include "storage/common/Type_ChaineCourte1.h"

namespace Type_ChaineCourte1 {

Chaine EnChaine(const TypeChaineCourte1& AChaine) { return ChaineCourte::ChaineCourteEnChaine(&AChaine, 1); }

}  // namespace Type_ChaineCourte1
