#include "storage/common/Type_ChaineCourte15.h"

namespace Type_ChaineCourte15 {

Chaine EnChaine(const TypeChaineCourte15& AChaine) { return ChaineCourte::ChaineCourteEnChaine(&AChaine, 15); }

}  // namespace Type_ChaineCourte15
