#pragma once
// The MEF that each forecast class takes in, with the number of pupils of
// that MEF in the class: one row per (forecast class, MEF) pair. No
// restriction, no built-in row. Main thread only.
#include <cstdint>

#include "foundation/TypeListe.h"
#include "tables/common/ModeleTableTrv.h"

class TXiClassePrev;
class TXiMEF;

struct TypeRelationClassePrevMEF {
  uint32_t Ident;
  uint32_t NumeroClassePrev;  // TXiClassePrev
  uint32_t NumeroMEF;         // TXiMEF
  uint32_t Effectif;
};
MK_TYPEINFO_RECORD(TypeRelationClassePrevMEF, MK_CHAMP(TypeRelationClassePrevMEF, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationClassePrevMEF, NumeroClassePrev, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationClassePrevMEF, NumeroMEF, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationClassePrevMEF, Effectif, &TypeInfo_Cardinal));
MK_DECLARER_ARTICLE(TypeRelationClassePrevMEF);

class TXiRelationClassePrevMEF_Base : public TXiClientServeur<TypeRelationClassePrevMEF> {
  MK_CLASSE(TXiRelationClassePrevMEF_Base);

 public:
  TXiRelationClassePrevMEF_Base(TXiClassePrev* AClassesPrev, TXiMEF* AMEFs);

  void DeclarerReferences() override;

  // The links of the forecast class (by MEF), of the MEF (by class).
  TypeListeCardinal NumerosRelationsDeClassePrev(uint32_t ANumeroClassePrev);
  TypeListeCardinal NumerosRelationsDeMEF(uint32_t ANumeroMEF);
  // The MEF of the class, ascending.
  TypeListeCardinal NumerosMEFDeClassePrev(uint32_t ANumeroClassePrev);
  // The forecast classes that take in the MEF, ascending.
  TypeListeCardinal NumerosClassesPrevDeMEF(uint32_t ANumeroMEF);
  // The link, 0 when none.
  uint32_t NumeroRelation(uint32_t ANumeroClassePrev, uint32_t ANumeroMEF);
  // The link's headcount, 0 when there is no link.
  uint32_t EffectifDeRelation(uint32_t ANumeroClassePrev, uint32_t ANumeroMEF);
  // The sum of the headcounts of the class's MEF (0 without MEF).
  uint32_t EffectifDeClassePrev(uint32_t ANumeroClassePrev);

  TXiClassePrev* FClassesPrev;
  TXiMEF* FMEFs;
  TIndexComparaison<TypeRelationClassePrevMEF>* FIndexClassePrevMEF;  // unique
  TIndexComparaison<TypeRelationClassePrevMEF>* FIndexMEFClassePrev;  // non-unique
};

class TXiRelationClassePrevMEF : public TXiRelationClassePrevMEF_Base {
  MK_CLASSE(TXiRelationClassePrevMEF);

 public:
  TXiRelationClassePrevMEF(TXiClassePrev* AClassesPrev, TXiMEF* AMEFs);
};
