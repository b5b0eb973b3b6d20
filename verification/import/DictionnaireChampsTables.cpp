#include "verification/import/DictionnaireChampsTables.h"

TDictionnaireChampsTables::TDictionnaireChampsTables() = default;

TDictionnaireChampsTables::~TDictionnaireChampsTables() = default;

void TDictionnaireChampsTables::SetListeChamps(TClass ATable, const TypeEnsembleString& AChamps) {
  SetListeChamps(Chaine(ATable->Nom), AChamps);
}

void TDictionnaireChampsTables::SetListeChamps(const Chaine& ANomClasse, const TypeEnsembleString& AChamps) {
  FDictionnaire[ANomClasse] = AChamps;
}

void TDictionnaireChampsTables::SetChampsToutesTables(const TypeEnsembleString& AChamps) {
  FChampsToutesTables = AChamps;
}

void TDictionnaireChampsTables::GetListeChamps(TClass ATable, TypeEnsembleString& AChamps) const {
  GetListeChamps(Chaine(ATable->Nom), AChamps);
}

void TDictionnaireChampsTables::GetListeChamps(const Chaine& ANomClasse, TypeEnsembleString& AChamps) const {
  AChamps = FChampsToutesTables;
  const auto trouve = FDictionnaire.find(ANomClasse);
  if (trouve != FDictionnaire.end()) AChamps.Union(trouve->second);
}
