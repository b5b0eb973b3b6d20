#include "storage/common/Type_ChaineCourte127.h"

namespace Type_ChaineCourte127 {

Chaine EnChaine(const TypeChaineCourte127& AChaine) { return ChaineCourte::ChaineCourteEnChaine(&AChaine, 127); }

}  // namespace Type_ChaineCourte127
