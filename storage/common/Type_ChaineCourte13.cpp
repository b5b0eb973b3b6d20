#include "storage/common/Type_ChaineCourte13.h"

namespace Type_ChaineCourte13 {

Chaine EnChaine(const TypeChaineCourte13& AChaine) { return ChaineCourte::ChaineCourteEnChaine(&AChaine, 13); }

}  // namespace Type_ChaineCourte13
