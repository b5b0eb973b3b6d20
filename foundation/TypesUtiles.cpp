#include "foundation/TypesUtiles.h"

TCardinalDynArray TableauCardinaux(TOpenArray<uint32_t> AValeurs) {
  return TCardinalDynArray(AValeurs.begin(), AValeurs.Length());
}
