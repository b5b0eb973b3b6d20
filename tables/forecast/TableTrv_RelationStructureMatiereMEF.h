#pragma once
// The links of the forecast structures per level and subject with the
// subject-MEF relations they summarise, one row per pair. Main thread only.
#include <cstdint>

#include "foundation/TypeListe.h"
#include "tables/common/ModeleTableTrv.h"

class TXiRelationMatiereMEF;
class TXiStructurePRV;

struct TypeRelationStructureMatiereMEF {
  uint32_t Ident;
  uint32_t NumeroStructure;           // TXiStructurePRV
  uint32_t NumeroRelationMatiereMEF;  // TXiRelationMatiereMEF
};
MK_TYPEINFO_RECORD(TypeRelationStructureMatiereMEF,
                   MK_CHAMP(TypeRelationStructureMatiereMEF, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationStructureMatiereMEF, NumeroStructure, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationStructureMatiereMEF, NumeroRelationMatiereMEF, &TypeInfo_Cardinal));
MK_DECLARER_ARTICLE(TypeRelationStructureMatiereMEF);

class TXiRelationStructureMatiereMEF_Base : public TXiClientServeur<TypeRelationStructureMatiereMEF> {
  MK_CLASSE(TXiRelationStructureMatiereMEF_Base);

 public:
  TXiRelationStructureMatiereMEF_Base(TXiRelationMatiereMEF* ARelationsMatiereMEF, TXiStructurePRV* AStructures);

  // Both not null.
  void DeclarerReferences() override;

  // By subject-MEF relation.
  TypeListeCardinal NumerosRelationsDeStructure(uint32_t ANumeroStructure);
  // By structure.
  TypeListeCardinal NumerosRelationsDeRelationMatiereMEF(uint32_t ANumeroRelationMatiereMEF);
  // Ascending.
  TypeListeCardinal NumerosRelationsMatiereMEFDeStructure(uint32_t ANumeroStructure);
  // 0 when none.
  uint32_t NumeroRelation(uint32_t ANumeroStructure, uint32_t ANumeroRelationMatiereMEF);
  // One entry per link of the structure, in the order of its links; raise
  // EExceptionArticleInexistant when a linked relation does not exist.
  TypeListeCardinal NumerosMEFDeStructure(uint32_t ANumeroStructure);
  TypeListeCardinal NumerosDisciplinesDeStructure(uint32_t ANumeroStructure);
  // Exactly one link.
  bool EstStructureAUneRelation(uint32_t ANumeroStructure);

  TXiRelationMatiereMEF* FRelationsMatiereMEF;
  TXiStructurePRV* FStructures;
  TIndexComparaison<TypeRelationStructureMatiereMEF>* FIndexStructureRelation;  // unique
  TIndexComparaison<TypeRelationStructureMatiereMEF>* FIndexRelationStructure;
};

class TXiRelationStructureMatiereMEF : public TXiRelationStructureMatiereMEF_Base {
  MK_CLASSE(TXiRelationStructureMatiereMEF);

 public:
  TXiRelationStructureMatiereMEF(TXiRelationMatiereMEF* ARelationsMatiereMEF, TXiStructurePRV* AStructures);
};
