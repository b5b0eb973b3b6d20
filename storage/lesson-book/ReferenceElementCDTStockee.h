#pragma once
// The lesson-book element that a stored link names by its genre (a lesson
// content or a homework) and the element's ident. The genre's table is the
// one the base associates with it; a genre the program does not know (a
// damaged record, or one written by a newer program) has no table: the
// element is 0 (on writing the ident 0) and "ElementCDT inexistant" is
// reported in the row's errors, while the genre byte itself is kept so that
// the row is written back as it was read. Main thread only.
#include <cstdint>

#include "foundation/I_Resultat.h"

class TNetXiTrv;

namespace ReferenceElementCDTStockee {

// The stored ident AIdent of an element of genre AGenre as an article
// number (a required reference).
uint32_t IdentVersNumeroElement(TNetXiTrv* ANetXi, uint8_t AGenre, uint32_t AIdent, IPtr<IResultat>& AErreur);
// The article number ANumero of an element of genre AGenre as its ident.
uint32_t NumeroVersIdentElement(TNetXiTrv* ANetXi, uint8_t AGenre, uint32_t ANumero, IPtr<IResultat>& AErreur);

}  // namespace ReferenceElementCDTStockee
