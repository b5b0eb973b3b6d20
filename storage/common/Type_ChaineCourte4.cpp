#include "storage/common/Type_ChaineCourte4.h"

namespace Type_ChaineCourte4 {

Chaine EnChaine(const TypeChaineCourte4& AChaine) { return ChaineCourte::ChaineCourteEnChaine(&AChaine, 4); }

}  // namespace Type_ChaineCourte4
