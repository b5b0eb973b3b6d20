#include "tables/common/OutilsComparaison.h"

int32_t ComparerOctet(uint8_t A, uint8_t B) { return A < B ? -1 : (A > B ? 1 : 0); }
