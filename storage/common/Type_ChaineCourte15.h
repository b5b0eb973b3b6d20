#pragma once
// Short strings of capacity 15, as stored records keep them: a 16-bit length
// then 15 UTF-16 code units (32 bytes).
// The record itself, its type information and the shared routines are the
// foundation's (foundation/ChaineCourte.h); this unit gives what the storage
// mappings call on this capacity. Reading raises when the stored length
// exceeds the capacity; storing never fails and cuts the text.

#include "foundation/ChaineCourte.h"

namespace Type_ChaineCourte15 {

// The first FLongueur characters; a stored length above 15 raises "Une chaîne
// courte de taille %0:d ne peut être traitée en tant que TypeChaineCourte%1:d".
Chaine EnChaine(const TypeChaineCourte15& AChaine);

// The declarations that the type information gives to fields of this type for
// the typed formatter and the text formatters (service-call parameters,
// command files; stored records do not use them).
using TSerializerChaineCourte = ::TSerializerChaineCourte<15>;
using TStringReprChaineCourte = ::TStringReprChaineCourte<15>;

}  // namespace Type_ChaineCourte15
