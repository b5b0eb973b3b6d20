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
//
// A kept copy of a deleted article (the deleted-article lists of a grade
// book) may name a row deleted with it, which its table no longer holds but
// the lists keep. While such a copy is converted, the lists set a resolver
// (TResolutionReferencesConserveesActive): asked only for what the table
// does not hold, it answers for the kept rows before a failure is reported.
#include <cstdint>

#include "foundation/I_Resultat.h"

class TXiClientServeur_;

class IResolutionReferencesConservees {
 public:
  // The ident of the kept row of ATable that ANumero stands for; 0 when none.
  virtual uint32_t IdentConserve(TXiClientServeur_* ATable, uint32_t ANumero) = 0;
  // The number that stands for the kept row of ATable of that ident; 0
  // when none.
  virtual uint32_t NumeroConserve(TXiClientServeur_* ATable, uint32_t AIdent) = 0;

 protected:
  ~IResolutionReferencesConservees() = default;
};

// Sets the resolver for its lifetime (the previous one comes back after).
class TResolutionReferencesConserveesActive {
 public:
  explicit TResolutionReferencesConserveesActive(IResolutionReferencesConservees* AResolution);
  ~TResolutionReferencesConserveesActive();
  TResolutionReferencesConserveesActive(const TResolutionReferencesConserveesActive&) = delete;
  TResolutionReferencesConserveesActive& operator=(const TResolutionReferencesConserveesActive&) = delete;

 private:
  IResolutionReferencesConservees* FPrecedente;
};

// Stored ident to article number of ATable (nil: nothing is found).
uint32_t IdentVersNumero(TXiClientServeur_* ATable, uint32_t AIdent, bool AObligatoire, uint32_t ADefaut,
                         bool AAvecDefaut, IPtr<IResultat>& AErreur, TXiClientServeur_* ATableProprietaire);
// Article number of ATable to its stored ident (a number without a live
// article is not found).
uint32_t NumeroVersIdent(TXiClientServeur_* ATable, uint32_t ANumero, bool AObligatoire, uint32_t ADefaut,
                         bool AAvecDefaut, IPtr<IResultat>& AErreur, TXiClientServeur_* ATableProprietaire);
