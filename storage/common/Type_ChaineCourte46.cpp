#include "storage/common/Type_ChaineCourte46.h"

namespace Type_ChaineCourte46 {

Chaine EnChaine(const TypeChaineCourte46& AChaine) { return ChaineCourte::ChaineCourteEnChaine(&AChaine, 46); }

}  // namespace Type_ChaineCourte46
