#include "storage/common/Type_ChaineCourte12.h"

namespace Type_ChaineCourte12 {

Chaine EnChaine(const TypeChaineCourte12& AChaine) { return ChaineCourte::ChaineCourteEnChaine(&AChaine, 12); }

Chaine EnChaine(const TypeChaineCourte12Ansi& AChaine) { return ChaineCourte::ChaineCourteAnsiEnChaine(&AChaine, 12); }

}  // namespace Type_ChaineCourte12
