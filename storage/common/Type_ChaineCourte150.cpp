#include "storage/common/Type_ChaineCourte150.h"

namespace Type_ChaineCourte150 {

Chaine EnChaine(const TypeChaineCourte150& AChaine) { return ChaineCourte::ChaineCourteEnChaine(&AChaine, 150); }

}  // namespace Type_ChaineCourte150
