#pragma once
// Translation of the references of a stored record. In memory a row refers
// to a row of another table by its article number (field Numero<Target>);
// a stored record holds the target row's IDENT, the ident shared with the
// main server (field Ident<Target>). Every mapping translates its
// references with these two routines, against the rows that the target table
// holds at that moment (so a referenced table is read before the tables
// that refer to it).
//
// Rules, both ways:
// - 0 for a reference that is not required gives 0, without error;
// - otherwise the value is looked up in the target table (its ident index
//   when reading); found, the translation is the result;
// - not found (or 0 for a required reference): with AAvecDefaut, ADefaut is
//   the result, without error; else the result is 0 and an error is added.
// The error, in AErreur: a parent made on the first failure of the record,
// "Erreur conversion déserialisation %s" (reading) or "Erreur conversion
// sérialisation %s" (writing) with the class name of ATableProprietaire (or
// "Table obsolète et supprimée" when the mapping has none); under it one
// detail per failure, "%s - IDENT = %d" / "%s - Numero = %d" with "Article
// inexistant %s" (the target table's class name, empty when there is no
// target table) and the value. A translation never raises and never stops
// the record. Main thread only.
#include <cstdint>

#include "foundation/I_Resultat.h"

class TXiClientServeur_;

// Stored ident to article number of ATable (nil: nothing is found).
uint32_t IdentVersNumero(TXiClientServeur_* ATable, uint32_t AIdent, bool AObligatoire, uint32_t ADefaut,
                         bool AAvecDefaut, IPtr<IResultat>& AErreur, TXiClientServeur_* ATableProprietaire);
// Article number of ATable to its stored ident (a number without a live
// article is not found).
uint32_t NumeroVersIdent(TXiClientServeur_* ATable, uint32_t ANumero, bool AObligatoire, uint32_t ADefaut,
                         bool AAvecDefaut, IPtr<IResultat>& AErreur, TXiClientServeur_* ATableProprietaire);
