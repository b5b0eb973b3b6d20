#pragma once
// Short strings of capacity 20, as stored records keep them: a 16-bit length
// then 20 UTF-16 code units (42 bytes); the single-byte form is an 8-bit length
// then 20 characters of code page 1252 (21 bytes).
// The record itself, its type information and the shared routines are the
// foundation's (foundation/ChaineCourte.h); this unit gives what the storage
// mappings call on this capacity. Reading raises when the stored length
// exceeds the capacity; storing never fails and cuts the text.
#include <string_view>

#include "foundation/ChaineCourte.h"
#include "tables/common/UtilitaireFormatage.h"

namespace Type_ChaineCourte20 {

// The first FLongueur characters; a stored length above 20 raises "Une chaîne
// courte de taille %0:d ne peut être traitée en tant que TypeChaineCourte%1:d".
Chaine EnChaine(const TypeChaineCourte20& AChaine);
// At most 20 characters of the text; the characters past them set to 0.
void DepuisChaine(TypeChaineCourte20& AChaine, ChaineVue ATexte);
// From a length-prefixed single-byte string (a length byte, then that many
// characters of code page 1252), as the oldest stored formats keep texts;
// cut to 20 characters. Fewer bytes than the length byte announces raise
// "Chaîne préfixée incomplète ..." and leave the short string unchanged.
void DepuisChainePrefixee(TypeChaineCourte20& AChaine, std::string_view AChainePrefixee);
// The text of the single-byte form; a stored length above 20 raises "Une
// chaîne courte ANSI de taille %0:d ne peut être traitée en tant que
// TypeChaineCourte%1:dAnsi".
Chaine EnChaine(const TypeChaineCourte20Ansi& AChaine);

// The declarations that the type information gives to fields of this type for
// the typed formatter and the text formatters (service-call parameters,
// command files; stored records do not use them).
using TSerializerChaineCourte = ::TSerializerChaineCourte<20>;
using TStringReprChaineCourte = ::TStringReprChaineCourte<20>;
using TSerializerChaineCourteAnsi = ::TSerializerChaineCourteAnsi<20>;
using TStringReprChaineCourteAnsi = ::TStringReprChaineCourteAnsi<20>;

// A copy of the mobile number whose dialling code is that of its overseas
// department when the number, without its spaces, begins with one of their
// mobile prefixes (0694 +594, 0690 +590, 0696 +596, 0692 and 0693 +262);
// otherwise an unchanged copy. The number itself is never changed.
UtilitaireFormatage::TypeTelephonePortable CompleterIndicatifPortable(
    const UtilitaireFormatage::TypeTelephonePortable& ATelephone);

}  // namespace Type_ChaineCourte20
