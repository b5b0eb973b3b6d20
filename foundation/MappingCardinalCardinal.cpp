#include "foundation/MappingCardinalCardinal.h"

#include "foundation/MappingImpl.h"

template struct TemplateMapping<uint32_t, uint32_t, TComparaisonElements<uint32_t>, TComparaisonElements<uint32_t>>;
