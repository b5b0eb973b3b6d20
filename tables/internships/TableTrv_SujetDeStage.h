#pragma once
// The subjects an internship may be about. Names are unique; no built-in
// row, no restriction. Main thread only.
#include <cstdint>

#include "tables/common/ModeleTableTrv.h"

struct TypeSujetDeStage {
  uint32_t Ident;
  Chaine Libelle;
};
MK_TYPEINFO_RECORD(TypeSujetDeStage, MK_CHAMP(TypeSujetDeStage, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeSujetDeStage, Libelle, &TypeInfo_String));
MK_DECLARER_ARTICLE(TypeSujetDeStage);

class TXiSujetDeStage_Base : public TXiClientServeur<TypeSujetDeStage> {
  MK_CLASSE(TXiSujetDeStage_Base);

 public:
  TXiSujetDeStage_Base();

  TIndexComparaison<TypeSujetDeStage>* FIndexLibelle;  // unique
};

class TXiSujetDeStage : public TXiSujetDeStage_Base {
  MK_CLASSE(TXiSujetDeStage);

 public:
  TXiSujetDeStage();
};
