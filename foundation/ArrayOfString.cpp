#include "foundation/ArrayOfString.h"

#include "foundation/ArrayDeImpl.h"
#include "foundation/ParametresTypes.h"

template class TArrayDe<TMethodesString, TParametreString>;

MK_DEFINIR_ARRAY(TArrayOfString, TBaseArrayOfString)
