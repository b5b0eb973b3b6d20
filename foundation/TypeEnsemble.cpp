#include "foundation/TypeEnsembleImpl.h"

template class TypeEnsemble<uint32_t>;
template class TypeEnsemble<int32_t>;
template class TypeEnsemble<double>;
template class TypeEnsemble<Chaine>;
