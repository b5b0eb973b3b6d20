#include "storage/common/Type_ChaineCourte80.h"

namespace Type_ChaineCourte80 {

Chaine EnChaine(const TypeChaineCourte80& AChaine) { return ChaineCourte::ChaineCourteEnChaine(&AChaine, 80); }

Chaine EnChaine(const TypeChaineCourte80Ansi& AChaine) { return ChaineCourte::ChaineCourteAnsiEnChaine(&AChaine, 80); }

}  // namespace Type_ChaineCourte80
