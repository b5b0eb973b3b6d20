#pragma once
// Which situations go with which profession: one row per pair, both ends
// required. Main thread only.
#include <cstdint>

#include "foundation/TypeListe.h"
#include "tables/common/ModeleTableTrv.h"

class TXiProfession;
class TXiSituation;

struct TypeRelationProfessionSituation {
  uint32_t Ident;
  uint32_t NumeroProfession;
  uint32_t NumeroSituation;
};
MK_TYPEINFO_RECORD(TypeRelationProfessionSituation,
                   MK_CHAMP(TypeRelationProfessionSituation, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationProfessionSituation, NumeroProfession, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationProfessionSituation, NumeroSituation, &TypeInfo_Cardinal));
MK_DECLARER_ARTICLE(TypeRelationProfessionSituation);

class TXiRelationProfessionSituation_Base : public TXiClientServeur<TypeRelationProfessionSituation> {
  MK_CLASSE(TXiRelationProfessionSituation_Base);

 public:
  TXiRelationProfessionSituation_Base(TXiProfession* AProfessions, TXiSituation* ASituations);

  void DeclarerReferences() override;

  // Relation numbers, in index order.
  TypeListeCardinal GetRelationsDeProfession(uint32_t ANumeroProfession);
  TypeListeCardinal GetRelationsDeSituation(uint32_t ANumeroSituation);

  TXiProfession* FProfessions;
  TXiSituation* FSituations;
  TIndexComparaison<TypeRelationProfessionSituation>* FIndexProfessionSituation;  // unique
  TIndexComparaison<TypeRelationProfessionSituation>* FIndexSituationProfession;  // non-unique
};

class TXiRelationProfessionSituation : public TXiRelationProfessionSituation_Base {
  MK_CLASSE(TXiRelationProfessionSituation);

 public:
  TXiRelationProfessionSituation(TXiProfession* AProfessions, TXiSituation* ASituations);
};
