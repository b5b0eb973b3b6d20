#pragma once
// The first modern languages that establishments teach (the orientation offer).
// A label exists once (compared without regard to case). Main thread only.
#include <cstdint>

#include "tables/common/ModeleTableTrv.h"

struct TypeLV1 {
  uint32_t Ident;
  Chaine Libelle;
};
MK_TYPEINFO_RECORD(TypeLV1, MK_CHAMP(TypeLV1, Ident, &TypeInfo_Cardinal), MK_CHAMP(TypeLV1, Libelle, &TypeInfo_String));
MK_DECLARER_ARTICLE(TypeLV1);

class TXiLV1_Base : public TXiClientServeur<TypeLV1> {
  MK_CLASSE(TXiLV1_Base);

 public:
  TXiLV1_Base();

  TIndexComparaison<TypeLV1>* FIndexLibelle;  // 1, unique
};

class TXiLV1 : public TXiLV1_Base {
  MK_CLASSE(TXiLV1);

 public:
  TXiLV1();
};
