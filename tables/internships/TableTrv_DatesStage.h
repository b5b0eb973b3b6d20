#pragma once
// The date ranges of an internship (several per internship). The table
// checks neither order nor overlap of the ranges. No restriction.
// Main thread only.
#include <cstdint>

#include "platform/DateHeure.h"
#include "platform/TableauDynamique.h"
#include "tables/common/ModeleTableTrv.h"

class TXiStage;

struct TypeDatesStage {
  uint32_t Ident;
  uint32_t NumeroStage;
  TDateTime DateDebut;  // first day of the range
  TDateTime DateFin;    // last day of the range
};
MK_TYPEINFO_RECORD(TypeDatesStage, MK_CHAMP(TypeDatesStage, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeDatesStage, NumeroStage, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeDatesStage, DateDebut, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeDatesStage, DateFin, &TypeInfo_TDateTime));
MK_DECLARER_ARTICLE(TypeDatesStage);

class TXiDatesStage_Base : public TXiClientServeur<TypeDatesStage> {
  MK_CLASSE(TXiDatesStage_Base);

 public:
  explicit TXiDatesStage_Base(TXiStage* AStages);

  void DeclarerReferences() override;

  // The ranges of an internship, by first day (ties by number).
  TCardinalDynArray NumerosDatesDeStage(uint32_t ANumeroStage);

  TXiStage* FStages;
  TIndexComparaison<TypeDatesStage>* FIndexStageDebut;
};

class TXiDatesStage : public TXiDatesStage_Base {
  MK_CLASSE(TXiDatesStage);

 public:
  explicit TXiDatesStage(TXiStage* AStages);
};
