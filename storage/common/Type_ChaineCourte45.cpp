#include "storage/common/Type_ChaineCourte45.h"

namespace Type_ChaineCourte45 {

Chaine EnChaine(const TypeChaineCourte45& AChaine) { return ChaineCourte::ChaineCourteEnChaine(&AChaine, 45); }

}  // namespace Type_ChaineCourte45
