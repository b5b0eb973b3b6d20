#include "storage/common/Type_ChaineCourte160.h"

namespace Type_ChaineCourte160 {

Chaine EnChaine(const TypeChaineCourte160& AChaine) { return ChaineCourte::ChaineCourteEnChaine(&AChaine, 160); }

}  // namespace Type_ChaineCourte160
