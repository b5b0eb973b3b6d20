#pragma once
// The new sequence of a row's siblings when the row moves to the order
// AOrdre among them (the folders under one parent, the elements of one
// folder): the row taken out of ASiblings (in their order) and put back at
// the 0-based position AOrdre - 1 of the shortened list. A negative
// position counts from the end of that list (order 0 puts the row just
// before the last sibling); one still before the start puts it first, one
// past the end last. The callers then give each row its 1-based place.
#include <cstdint>
#include <vector>

#include "platform/TableauDynamique.h"

std::vector<uint32_t> FreresApresDeplacement(TOpenArray<uint32_t> AFreres, uint32_t ANumero, int32_t AOrdre);
