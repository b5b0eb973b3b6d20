#include "foundation/ArrayOfCardinal.h"

#include "foundation/ArrayDeImpl.h"
#include "foundation/ParametresTypes.h"

template class TArrayDe<TMethodesCardinal, TParametreCardinal>;

MK_DEFINIR_ARRAY(TArrayOfCardinal, TBaseArrayOfCardinal)

TCardinalDynArray TArrayOfCardinal::VersTableau() const { return TCardinalDynArray(FTableau.begin(), FNombre); }
