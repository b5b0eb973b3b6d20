#include "storage/common/Type_ChaineCourte255.h"

namespace Type_ChaineCourte255 {

Chaine EnChaine(const TypeChaineCourte255& AChaine) { return ChaineCourte::ChaineCourteEnChaine(&AChaine, 255); }

Chaine EnChaine(const TypeChaineCourte255Ansi& AChaine) {
  return ChaineCourte::ChaineCourteAnsiEnChaine(&AChaine, 255);
}

}  // namespace Type_ChaineCourte255
