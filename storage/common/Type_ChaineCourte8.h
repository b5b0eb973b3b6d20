#pragma once
// Short strings of capacity 8, as stored records keep them: a 16-bit length
// then 8 UTF-16 code units (18 bytes); the single-byte form is an 8-bit length
// then 8 characters of code page 1252 (9 bytes).
// The record itself, its type information and the shared routines are the
// foundation's (foundation/ChaineCourte.h); this unit gives what the storage
// mappings call on this capacity. Reading raises when the stored length
// exceeds the capacity; storing never fails and cuts the text.
#include <string_view>

#include "foundation/ChaineCourte.h"
#include "storage/common/TypeInfoTableauxBruts.h"

// The single-byte form of capacity 8 (9 bytes): length at offset 0, characters at 1.
using TypeChaineCourte8Ansi = TypeChaineCourteNAnsi<8>;
static_assert(sizeof(TypeChaineCourte8Ansi) == 9 && offsetof(TypeChaineCourte8Ansi, FLongueur) == 0 &&
              offsetof(TypeChaineCourte8Ansi, FCaracteres) == 1);
// No comparer, serializer or text form of its own: it is read as text only.
inline constexpr const TTypeInfo& TypeInfo_TypeChaineCourte8Ansi = TypeInfo_ChaineCourteAnsiStockee8;

namespace Type_ChaineCourte8 {

// The first FLongueur characters; a stored length above 8 raises "Une chaîne
// courte de taille %0:d ne peut être traitée en tant que TypeChaineCourte%1:d".
Chaine EnChaine(const TypeChaineCourte8& AChaine);
// At most 8 characters of the text; the characters past them set to 0.
void DepuisChaine(TypeChaineCourte8& AChaine, ChaineVue ATexte);
// From a length-prefixed single-byte string (a length byte, then that many
// characters of code page 1252), as the oldest stored formats keep texts;
// cut to 8 characters. Fewer bytes than the length byte announces raise
// "Chaîne préfixée incomplète ..." and leave the short string unchanged.
void DepuisChainePrefixee(TypeChaineCourte8& AChaine, std::string_view AChainePrefixee);
// The text of the single-byte form; a stored length above 8 raises "Une
// chaîne courte ANSI de taille %0:d ne peut être traitée en tant que
// TypeChaineCourte%1:dAnsi".
Chaine EnChaine(const TypeChaineCourte8Ansi& AChaine);

// The declarations that the type information gives to fields of this type for
// the typed formatter and the text formatters (service-call parameters,
// command files; stored records do not use them).
using TSerializerChaineCourte = ::TSerializerChaineCourte<8>;
using TStringReprChaineCourte = ::TStringReprChaineCourte<8>;

}  // namespace Type_ChaineCourte8
