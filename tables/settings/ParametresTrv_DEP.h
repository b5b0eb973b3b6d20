#pragma once
// TParametresDEP: the settings of the absenteeism survey sent to the
// ministry's statistics department (stored group "DEP"): the absence
// threshold, the number of open half-days and the half-days on which the
// establishment is closed.
//
// Every setter is a numbered operation of the block; ExecuterOperation
// replays the operations a peer recorded. The numbers and keys are shared
// with the main server (format-operations-examens-statistiques.md). Owned by
// the school base object; it owns its closure days. Main thread only.
#include <cstdint>

#include "foundation/ParametresBase.h"
#include "tables/settings/Type_ArrayDemiJourOfTDateTime.h"

class TParametresDEP : public TParametresBase {
  MK_CLASSE(TParametresDEP);

 public:
  static constexpr uint32_t cOperationSeuilDEP = 1;
  static constexpr uint32_t cOperationJourFermeture = 2;
  static constexpr uint32_t cOperationNbDemiJourneesOuvrees = 3;

  // No closure day; the other settings hold their defaults.
  TParametresDEP();
  ~TParametresDEP() override;

  // A threshold of 2 hours and no open half-day, without recording; the
  // closure days are kept.
  void Initialiser() override;
  // Operations 1 to 3 through their setters, their values required ("Nom de
  // paramètres inconnu"); other numbers are ignored.
  void ExecuterOperation(uint32_t AOperation, TDictionnaireParametres& AParametres) override;

  // A duration in days.
  void SetSeuilDEP(double AValeur);
  // Adds (AOnAjoute) or removes the date; records "DJ", "JO" and "OA" every
  // time, even when the set did not change.
  void SetJourFermeture(TypeDemiJournee ADemiJournee, TDateTime AJour, bool AOnAjoute);
  void SetNbDemiJourneesOuvrees(int32_t AValeur);
  // Copies both sets, without recording (a base being read).
  void SetJoursFermeture(const TArrayDemiJourOfTDateTime& AJours);

  double GetSeuilDEP() const { return FSeuilDEP; }
  int32_t GetNbDemiJourneesOuvrees() const { return FNbDemiJourneesOuvrees; }
  const TArrayDemiJourOfTDateTime& GetJoursFermeture() const { return *FJoursFermeture; }

 private:
  double FSeuilDEP = 0;
  int32_t FNbDemiJourneesOuvrees = 0;
  TArrayDemiJourOfTDateTime* FJoursFermeture;
};
