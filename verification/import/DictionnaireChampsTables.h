#pragma once
// Field names declared per table for the table comparators: a set of names
// per table class (by the class's name, "TXiProfesseur") and a set that holds
// for every table. A table's list is its own set united with the common one.
// Names are kept as spelled (sorted, case counts). Main thread only.
#include <unordered_map>

#include "foundation/TypeEnsemble.h"
#include "platform/Classe.h"

class TDictionnaireChampsTables {
 public:
  TDictionnaireChampsTables();
  ~TDictionnaireChampsTables();
  TDictionnaireChampsTables(const TDictionnaireChampsTables&) = delete;
  TDictionnaireChampsTables& operator=(const TDictionnaireChampsTables&) = delete;

  // Stores a new set of these names for the class (a later declaration of
  // the class replaces it).
  void SetListeChamps(TClass ATable, const TypeEnsembleString& AChamps);
  void SetListeChamps(const Chaine& ANomClasse, const TypeEnsembleString& AChamps);
  // Replaces the common set.
  void SetChampsToutesTables(const TypeEnsembleString& AChamps);
  // The class's set (empty when it was never declared) united with the
  // common set.
  void GetListeChamps(TClass ATable, TypeEnsembleString& AChamps) const;
  void GetListeChamps(const Chaine& ANomClasse, TypeEnsembleString& AChamps) const;

 private:
  std::unordered_map<Chaine, TypeEnsembleString> FDictionnaire;
  TypeEnsembleString FChampsToutesTables;
};
