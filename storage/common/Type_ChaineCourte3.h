#pragma once
// Short strings of capacity 3, as stored records keep them: a 16-bit length
// then 3 UTF-16 code units (8 bytes); the single-byte form is an 8-bit length
// then 3 characters of code page 1252 (4 bytes).
// The record itself, its type information and the shared routines are the
// foundation's (foundation/ChaineCourte.h); this unit gives what the storage
// mappings call on this capacity. Reading raises when the stored length
// exceeds the capacity; storing never fails and cuts the text.

#include "foundation/ChaineCourte.h"
#include "storage/common/TypeInfoTableauxBruts.h"

// The single-byte form of capacity 3 (4 bytes): length at offset 0, characters at 1.
using TypeChaineCourte3Ansi = TypeChaineCourteNAnsi<3>;
static_assert(sizeof(TypeChaineCourte3Ansi) == 4 && offsetof(TypeChaineCourte3Ansi, FLongueur) == 0 &&
              offsetof(TypeChaineCourte3Ansi, FCaracteres) == 1);
// No comparer, serializer or text form of its own: it is read as text only.
inline constexpr const TTypeInfo& TypeInfo_TypeChaineCourte3Ansi = TypeInfo_ChaineCourteAnsiStockee3;

namespace Type_ChaineCourte3 {

// The first FLongueur characters; a stored length above 3 raises "Une chaîne
// courte de taille %0:d ne peut être traitée en tant que TypeChaineCourte%1:d".
Chaine EnChaine(const TypeChaineCourte3& AChaine);
// The text of the single-byte form; a stored length above 3 raises "Une
// chaîne courte ANSI de taille %0:d ne peut être traitée en tant que
// TypeChaineCourte%1:dAnsi".
Chaine EnChaine(const TypeChaineCourte3Ansi& AChaine);
// Whether the text of the single-byte form is exactly ATexte.
bool Egal(const TypeChaineCourte3Ansi& AChaine, ChaineVue ATexte);
// Whether the text differs from ATexte, code unit by code unit (so, with an
// empty ATexte, whether the short string holds anything).
bool Differe(const TypeChaineCourte3& AChaine, ChaineVue ATexte);

// The declarations that the type information gives to fields of this type for
// the typed formatter and the text formatters (service-call parameters,
// command files; stored records do not use them).
using TSerializerChaineCourte = ::TSerializerChaineCourte<3>;
using TStringReprChaineCourte = ::TStringReprChaineCourte<3>;

}  // namespace Type_ChaineCourte3
