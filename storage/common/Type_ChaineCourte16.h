#pragma once
// Short strings of capacity 16, as stored records keep them: a 16-bit length
// then 16 UTF-16 code units (34 bytes).
// The record itself, its type information and the shared routines are the
// foundation's (foundation/ChaineCourte.h); this unit gives what the storage
// mappings call on this capacity. Reading raises when the stored length
// exceeds the capacity; storing never fails and cuts the text.
#include <string_view>

#include "foundation/ChaineCourte.h"

namespace Type_ChaineCourte16 {

// The first FLongueur characters; a stored length above 16 raises "Une chaîne
// courte de taille %0:d ne peut être traitée en tant que TypeChaineCourte%1:d".
Chaine EnChaine(const TypeChaineCourte16& AChaine);
// At most 16 characters of the text; the characters past them set to 0.
void DepuisChaine(TypeChaineCourte16& AChaine, ChaineVue ATexte);
// From a length-prefixed single-byte string (a length byte, then that many
// characters of code page 1252), as the oldest stored formats keep texts;
// cut to 16 characters. Fewer bytes than the length byte announces raise
// "Chaîne préfixée incomplète ..." and leave the short string unchanged.
void DepuisChainePrefixee(TypeChaineCourte16& AChaine, std::string_view AChainePrefixee);
// Whether the text differs from ATexte, code unit by code unit (so, with an
// empty ATexte, whether the short string holds anything).
bool Differe(const TypeChaineCourte16& AChaine, ChaineVue ATexte);

// The declarations that the type information gives to fields of this type for
// the typed formatter and the text formatters (service-call parameters,
// command files; stored records do not use them).
using TSerializerChaineCourte = ::TSerializerChaineCourte<16>;
using TStringReprChaineCourte = ::TStringReprChaineCourte<16>;

}  // namespace Type_ChaineCourte16
