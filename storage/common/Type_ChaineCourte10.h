#pragma once
// Short strings of capacity 10, as stored records keep them: a 16-bit length
// then 10 UTF-16 code units (22 bytes); the single-byte form is an 8-bit length
// then 10 characters of code page 1252 (11 bytes).
// The record itself, its type information and the shared routines are the
// foundation's (foundation/ChaineCourte.h); this unit gives what the storage
// mappings call on this capacity. Reading raises when the stored length
// exceeds the capacity; storing never fails and cuts the text.

#include "foundation/ChaineCourte.h"
#include "storage/common/TypeInfoTableauxBruts.h"

// The single-byte form of capacity 10 (11 bytes): length at offset 0, characters at 1.
using TypeChaineCourte10Ansi = TypeChaineCourteNAnsi<10>;
static_assert(sizeof(TypeChaineCourte10Ansi) == 11 && offsetof(TypeChaineCourte10Ansi, FLongueur) == 0 &&
              offsetof(TypeChaineCourte10Ansi, FCaracteres) == 1);
// No comparer, serializer or text form of its own: it is read as text only.
inline constexpr const TTypeInfo& TypeInfo_TypeChaineCourte10Ansi = TypeInfo_ChaineCourteAnsiStockee10;

namespace Type_ChaineCourte10 {

// The first FLongueur characters; a stored length above 10 raises "Une chaîne
// courte de taille %0:d ne peut être traitée en tant que TypeChaineCourte%1:d".
Chaine EnChaine(const TypeChaineCourte10& AChaine);
// The text of the single-byte form; a stored length above 10 raises "Une
// chaîne courte ANSI de taille %0:d ne peut être traitée en tant que
// TypeChaineCourte%1:dAnsi".
Chaine EnChaine(const TypeChaineCourte10Ansi& AChaine);

// The declarations that the type information gives to fields of this type for
// the typed formatter and the text formatters (service-call parameters,
// command files; stored records do not use them).
using TSerializerChaineCourte = ::TSerializerChaineCourte<10>;
using TStringReprChaineCourte = ::TStringReprChaineCourte<10>;

}  // namespace Type_ChaineCourte10
