#pragma once
// The internship masters who supervise an internship in the company, each
// with a rank among the internship's masters and an appreciation. A master
// is on an internship at most once. No restriction. Main thread only.
#include <cstdint>

#include "platform/TableauDynamique.h"
#include "tables/common/ModeleTableTrv.h"

class TXiMaitreDeStage;
class TXiStage;

struct TypeRelationStageMaitreDeStage {
  uint32_t Ident;
  uint32_t NumeroStage;
  uint32_t NumeroMaitreDeStage;
  Chaine Appreciation;
  int32_t OrdreHierarchique;  // rank among the internship's masters, ascending
};
MK_TYPEINFO_RECORD(TypeRelationStageMaitreDeStage, MK_CHAMP(TypeRelationStageMaitreDeStage, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationStageMaitreDeStage, NumeroStage, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationStageMaitreDeStage, NumeroMaitreDeStage, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationStageMaitreDeStage, Appreciation, &TypeInfo_String),
                   MK_CHAMP(TypeRelationStageMaitreDeStage, OrdreHierarchique, &TypeInfo_Integer));
MK_DECLARER_ARTICLE(TypeRelationStageMaitreDeStage);

class TXiRelationStageMaitreDeStage_Base : public TXiClientServeur<TypeRelationStageMaitreDeStage> {
  MK_CLASSE(TXiRelationStageMaitreDeStage_Base);

 public:
  TXiRelationStageMaitreDeStage_Base(TXiMaitreDeStage* AMaitres, TXiStage* AStages);

  void DeclarerReferences() override;

  TXiMaitreDeStage* FMaitres;
  TXiStage* FStages;
  TIndexComparaison<TypeRelationStageMaitreDeStage>* FIndexStageMaitre;  // unique
  TIndexComparaison<TypeRelationStageMaitreDeStage>* FIndexMaitreStage;
  TIndexComparaison<TypeRelationStageMaitreDeStage>* FIndexStageOrdre;
};

class TXiRelationStageMaitreDeStage : public TXiRelationStageMaitreDeStage_Base {
  MK_CLASSE(TXiRelationStageMaitreDeStage);

 public:
  TXiRelationStageMaitreDeStage(TXiMaitreDeStage* AMaitres, TXiStage* AStages);

  // The relations of an internship, by rank (ties by relation number).
  TCardinalDynArray NumerosRelationsDeStage(uint32_t ANumeroStage);
  // The relations of a master, by internship number.
  TCardinalDynArray NumerosRelationsDeMaitreDeStage(uint32_t ANumeroMaitreDeStage);
  // The masters of an internship, in master-number order.
  TCardinalDynArray NumerosMaitresDeStageDeStage(uint32_t ANumeroStage);
  // The masters of an internship, by rank (ties by relation number).
  TCardinalDynArray NumerosMaitresDeStageDeStageParOrdre(uint32_t ANumeroStage);
  // The internships of a master, in internship-number order.
  TCardinalDynArray NumerosStagesDeMaitreDeStage(uint32_t ANumeroMaitreDeStage);
};
