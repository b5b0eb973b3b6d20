#pragma once
// Short strings of capacity 2, as stored records keep them: a 16-bit length
// then 2 UTF-16 code units (6 bytes); the single-byte form is an 8-bit length
// then 2 characters of code page 1252 (3 bytes).
// The record itself, its type information and the shared routines are the
// foundation's (foundation/ChaineCourte.h); this unit gives what the storage
// mappings call on this capacity. Reading raises when the stored length
// exceeds the capacity; storing never fails and cuts the text.
#include <string_view>

#include "foundation/ChaineCourte.h"
#include "storage/common/TypeInfoTableauxBruts.h"

// The single-byte form of capacity 2 (3 bytes): length at offset 0, characters at 1.
using TypeChaineCourte2Ansi = TypeChaineCourteNAnsi<2>;
static_assert(sizeof(TypeChaineCourte2Ansi) == 3 && offsetof(TypeChaineCourte2Ansi, FLongueur) == 0 &&
              offsetof(TypeChaineCourte2Ansi, FCaracteres) == 1);
// No comparer, serializer or text form of its own: it is read as text only.
inline constexpr const TTypeInfo& TypeInfo_TypeChaineCourte2Ansi = TypeInfo_ChaineCourteAnsiStockee2;

namespace Type_ChaineCourte2 {

// The first FLongueur characters; a stored length above 2 raises "Une chaîne
// courte de taille %0:d ne peut être traitée en tant que TypeChaineCourte%1:d".
Chaine EnChaine(const TypeChaineCourte2& AChaine);
// At most 2 characters of the text; the characters past them set to 0.
void DepuisChaine(TypeChaineCourte2& AChaine, ChaineVue ATexte);
// From a length-prefixed single-byte string (a length byte, then that many
// characters of code page 1252), as the oldest stored formats keep texts;
// cut to 2 characters. Fewer bytes than the length byte announces raise
// "Chaîne préfixée incomplète ..." and leave the short string unchanged.
void DepuisChainePrefixee(TypeChaineCourte2& AChaine, std::string_view AChainePrefixee);
// The text of the single-byte form; a stored length above 2 raises "Une
// chaîne courte ANSI de taille %0:d ne peut être traitée en tant que
// TypeChaineCourte%1:dAnsi".
Chaine EnChaine(const TypeChaineCourte2Ansi& AChaine);

// The declarations that the type information gives to fields of this type for
// the typed formatter and the text formatters (service-call parameters,
// command files; stored records do not use them).
using TSerializerChaineCourte = ::TSerializerChaineCourte<2>;
using TStringReprChaineCourte = ::TStringReprChaineCourte<2>;

}  // namespace Type_ChaineCourte2
