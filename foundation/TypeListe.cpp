#include "foundation/TypeListeImpl.h"

template class TypeListe<uint32_t>;
template class TypeListe<TObject*>;
template class TypeListe<Chaine>;
