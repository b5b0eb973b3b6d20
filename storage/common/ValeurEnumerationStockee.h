#pragma once
// A stored enumeration is one byte: a damaged record, or one written by a
// newer program, may hold a value the enumeration does not have. The
// conversions take such a value as the enumeration's first value (a row of
// the users' own, for the origins) and report it in the conversion's error
// result, so that the row is still loaded but the fault is seen.
// Main thread only.
#include <cstdint>

#include "foundation/I_Resultat.h"
#include "platform/Texte.h"

class TNetXi;

// AValeur when it is below ANombreValeurs; otherwise 0, and the error
// "Valeur %0:d inconnue pour le champ %1:s" (the value, AChamp) is added
// under the mapping's conversion error.
uint8_t ValeurEnumerationStockee(TNetXi* ANetXi, IPtr<IResultat>& AErreur, uint8_t AValeur, uint8_t ANombreValeurs,
                                 const Chaine& AChamp);
