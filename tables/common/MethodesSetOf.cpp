#include "tables/common/MethodesSetOf.h"

uint32_t MasqueElementsEnsemble(const TTypeInfo& ATypeInfoEnsemble) {
  const TTypeInfo* element = ATypeInfoEnsemble.TypeElement;
  if (element == nullptr || element->Kind != tkEnumeration) return 0xFFFFFFFFu;
  uint32_t masque = 0;
  for (int64_t ordinal = element->Min; ordinal <= element->Max && ordinal < 32; ++ordinal)
    if (ordinal >= 0) masque |= uint32_t{1} << ordinal;
  return masque;
}
