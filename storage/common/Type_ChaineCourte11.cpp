#include "storage/common/Type_ChaineCourte11.h"

namespace Type_ChaineCourte11 {

Chaine EnChaine(const TypeChaineCourte11& AChaine) { return ChaineCourte::ChaineCourteEnChaine(&AChaine, 11); }

}  // namespace Type_ChaineCourte11
