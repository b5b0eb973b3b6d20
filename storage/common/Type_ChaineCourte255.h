#pragma once
// Short strings of capacity 255, as stored records keep them: a 16-bit length
// then 255 UTF-16 code units (512 bytes); the single-byte form is an 8-bit
// length then 255 characters of code page 1252 (256 bytes).
// The record itself, its type information and the shared routines are the
// foundation's (foundation/ChaineCourte.h); this unit gives what the storage
// mappings call on this capacity. Reading raises when the stored length
// exceeds the capacity.
#include "foundation/ChaineCourte.h"

namespace Type_ChaineCourte255 {

// The first FLongueur characters; a stored length above 255 raises "Une chaîne
// courte de taille %0:d ne peut être traitée en tant que TypeChaineCourte%1:d".
Chaine EnChaine(const TypeChaineCourte255& AChaine);
// The text of the single-byte form, from code page 1252.
Chaine EnChaine(const TypeChaineCourte255Ansi& AChaine);

}  // namespace Type_ChaineCourte255
