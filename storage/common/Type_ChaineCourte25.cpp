#include "storage/common/Type_ChaineCourte25.h"

namespace Type_ChaineCourte25 {

Chaine EnChaine(const TypeChaineCourte25& AChaine) { return ChaineCourte::ChaineCourteEnChaine(&AChaine, 25); }

}  // namespace Type_ChaineCourte25
