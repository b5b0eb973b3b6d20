#include "storage/common/Type_ChaineCourte100.h"

namespace Type_ChaineCourte100 {

Chaine EnChaine(const TypeChaineCourte100& AChaine) { return ChaineCourte::ChaineCourteEnChaine(&AChaine, 100); }

}  // namespace Type_ChaineCourte100
