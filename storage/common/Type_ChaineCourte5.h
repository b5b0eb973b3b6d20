#pragma once
// Short strings of capacity 5, as stored records keep them: a 16-bit length
// then 5 UTF-16 code units (12 bytes); the single-byte form is an 8-bit length
// then 5 characters of code page 1252 (6 bytes).
// The record itself, its type information and the shared routines are the
// foundation's (foundation/ChaineCourte.h); this unit gives what the storage
// mappings call on this capacity. Reading raises when the stored length
// exceeds the capacity; storing never fails and cuts the text.

#include "foundation/ChaineCourte.h"
#include "storage/common/TypeInfoTableauxBruts.h"

// The single-byte form of capacity 5 (6 bytes): length at offset 0, characters at 1.
using TypeChaineCourte5Ansi = TypeChaineCourteNAnsi<5>;
static_assert(sizeof(TypeChaineCourte5Ansi) == 6 && offsetof(TypeChaineCourte5Ansi, FLongueur) == 0 &&
              offsetof(TypeChaineCourte5Ansi, FCaracteres) == 1);
// No comparer, serializer or text form of its own: it is read as text only.
inline constexpr const TTypeInfo& TypeInfo_TypeChaineCourte5Ansi = TypeInfo_ChaineCourteAnsiStockee5;

namespace Type_ChaineCourte5 {

// The first FLongueur characters; a stored length above 5 raises "Une chaîne
// courte de taille %0:d ne peut être traitée en tant que TypeChaineCourte%1:d".
Chaine EnChaine(const TypeChaineCourte5& AChaine);
// At most 5 characters of the text; the characters past them set to 0.
void DepuisChaine(TypeChaineCourte5& AChaine, ChaineVue ATexte);
// The text of the single-byte form; a stored length above 5 raises "Une
// chaîne courte ANSI de taille %0:d ne peut être traitée en tant que
// TypeChaineCourte%1:dAnsi".
Chaine EnChaine(const TypeChaineCourte5Ansi& AChaine);
// The wide form of the same text (raising as the single-byte EnChaine does).
TypeChaineCourte5 EnChaineCourte(const TypeChaineCourte5Ansi& AChaine);

// The declarations that the type information gives to fields of this type for
// the typed formatter and the text formatters (service-call parameters,
// command files; stored records do not use them).
using TSerializerChaineCourte = ::TSerializerChaineCourte<5>;
using TStringReprChaineCourte = ::TStringReprChaineCourte<5>;

}  // namespace Type_ChaineCourte5
