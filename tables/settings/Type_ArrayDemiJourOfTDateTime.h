#pragma once
// TArrayDemiJourOfTDateTime: for the morning and for the afternoon, a sorted
// set of dates without duplicates (compared exactly): the half-days on which
// the establishment is closed, as the absenteeism survey counts them.
//
// Complete serialised form (after the fields of TObjetSerialisable, which
// are none): for the morning, then for the afternoon, a signed 32-bit count
// followed by that many dates (doubles) in ascending order
// (format-operations-examens-statistiques.md). Main thread only.
#include <array>
#include <cstdint>

#include "foundation/ObjetSerialisable.h"
#include "foundation/TypeEnsemble.h"
#include "tables/common/Type_JoursSemaine.h"

class TArrayDemiJourOfTDateTime : public TObjetSerialisable {
  MK_OBJET_SERIALISABLE(TArrayDemiJourOfTDateTime, TObjetSerialisable);

 public:
  explicit TArrayDemiJourOfTDateTime(bool ALiberationAuto = false) : TObjetSerialisable(ALiberationAuto) {}

  // Adds ADate to the set of ADemiJournee (True when it was not there) or
  // removes it (True when it was there).
  bool Modifier(TypeDemiJournee ADemiJournee, bool AAjouter, TDateTime ADate);
  // Copies both sets of ASource.
  void Assigner(const TArrayDemiJourOfTDateTime& ASource);
  const TypeEnsembleDateTime& Jours(TypeDemiJournee ADemiJournee) const;

  void Serialiser(IFormatter* AFormatter, const TFSComplet* AFormat) override;
  // Empties each set before reading it. A count that the stream cannot hold
  // raises EReadError and leaves both sets empty.
  void Deserialiser(IFormatter* AFormatter, const TFSComplet* AFormat) override;

 private:
  std::array<TypeEnsembleDateTime, 2> FJours;
};

// Declares TArrayDemiJourOfTDateTime among the serialisable classes, so that
// a stored group holding one can be read back; called once at start.
void DeclarerArrayDemiJourOfTDateTime();
