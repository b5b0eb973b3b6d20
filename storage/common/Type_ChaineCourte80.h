#pragma once
// Short strings of capacity 80, as stored records keep them: a 16-bit length
// then 80 UTF-16 code units (162 bytes); the single-byte form is an 8-bit length
// then 80 characters of code page 1252 (81 bytes).
// The record itself, its type information and the shared routines are the
// foundation's (foundation/ChaineCourte.h); this unit gives what the storage
// mappings call on this capacity. Reading raises when the stored length
// exceeds the capacity; storing never fails and cuts the text.

#include "foundation/ChaineCourte.h"

namespace Type_ChaineCourte80 {

// The first FLongueur characters; a stored length above 80 raises "Une chaîne
// courte de taille %0:d ne peut être traitée en tant que TypeChaineCourte%1:d".
Chaine EnChaine(const TypeChaineCourte80& AChaine);
// The text of the single-byte form; a stored length above 80 raises "Une
// chaîne courte ANSI de taille %0:d ne peut être traitée en tant que
// TypeChaineCourte%1:dAnsi".
Chaine EnChaine(const TypeChaineCourte80Ansi& AChaine);

// The declarations that the type information gives to fields of this type for
// the typed formatter and the text formatters (service-call parameters,
// command files; stored records do not use them).
using TSerializerChaineCourte = ::TSerializerChaineCourte<80>;
using TStringReprChaineCourte = ::TStringReprChaineCourte<80>;
using TSerializerChaineCourteAnsi = ::TSerializerChaineCourteAnsi<80>;
using TStringReprChaineCourteAnsi = ::TStringReprChaineCourteAnsi<80>;

}  // namespace Type_ChaineCourte80
