#include "storage/common/Type_ChaineCourte10.h"

namespace Type_ChaineCourte10 {

Chaine EnChaine(const TypeChaineCourte10& AChaine) { return ChaineCourte::ChaineCourteEnChaine(&AChaine, 10); }

Chaine EnChaine(const TypeChaineCourte10Ansi& AChaine) { return ChaineCourte::ChaineCourteAnsiEnChaine(&AChaine, 10); }

}  // namespace Type_ChaineCourte10
