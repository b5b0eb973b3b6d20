#include "foundation/MappingCardinalDomaine.h"

#include "foundation/MappingImpl.h"

template struct TemplateMapping<uint32_t, TypeDomaine, TComparaisonElements<uint32_t>, TOrdreDomaineMapping>;
