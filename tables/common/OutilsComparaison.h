#pragma once
// Small comparisons shared by the comparers of the school tables' composite
// types: they order fields the way the engine compares raw records, and give
// -1, 0 or 1 as every comparer does.
#include <cstdint>

// Compares two bytes as unsigned values.
int32_t ComparerOctet(uint8_t A, uint8_t B);
