#pragma once
// The links of the structures of forecast classes with the forecast
// services they group, one row per pair. Main thread only.
#include <cstdint>

#include "foundation/TypeListe.h"
#include "tables/common/ModeleTableTrv.h"
#include "tables/forecast/Type_GenreDureePrev.h"

class TXiServicePrevisionnel;
class TXiStructureClassePrev;

struct TypeRelationStructureServiceClassePrev {
  uint32_t Ident;
  uint32_t NumeroStructure;  // TXiStructureClassePrev
  uint32_t NumeroService;    // TXiServicePrevisionnel
};
MK_TYPEINFO_RECORD(TypeRelationStructureServiceClassePrev,
                   MK_CHAMP(TypeRelationStructureServiceClassePrev, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationStructureServiceClassePrev, NumeroStructure, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationStructureServiceClassePrev, NumeroService, &TypeInfo_Cardinal));
MK_DECLARER_ARTICLE(TypeRelationStructureServiceClassePrev);

class TXiRelationStructureServiceClassePrev_Base : public TXiClientServeur<TypeRelationStructureServiceClassePrev> {
  MK_CLASSE(TXiRelationStructureServiceClassePrev_Base);

 public:
  TXiRelationStructureServiceClassePrev_Base(TXiServicePrevisionnel* AServices, TXiStructureClassePrev* AStructures);

  // Both not null.
  void DeclarerReferences() override;

  // By service.
  TypeListeCardinal NumerosRelationsDeStructure(uint32_t ANumeroStructure);
  // Ascending.
  TypeListeCardinal NumerosServicesDeStructure(uint32_t ANumeroStructure);
  TypeListeCardinal NumerosStructuresDeService(uint32_t ANumeroService);
  // 0 when none.
  uint32_t NumeroRelation(uint32_t ANumeroStructure, uint32_t ANumeroService);
  // The service's existing structures of that discipline, ascending.
  TypeListeCardinal NumerosStructuresDeServiceEtDiscipline(uint32_t ANumeroService, uint32_t ANumeroDiscipline);
  // The highest-numbered existing structure of the service of that
  // duration kind; 0 when none.
  uint32_t NumeroStructureDeServiceEtGenreDuree(uint32_t ANumeroService, TypeGenreDureePrev AGenreDuree);

  TXiServicePrevisionnel* FServices;
  TXiStructureClassePrev* FStructures;
  TIndexComparaison<TypeRelationStructureServiceClassePrev>* FIndexStructureService;  // unique
  TIndexComparaison<TypeRelationStructureServiceClassePrev>* FIndexServiceStructure;
};

class TXiRelationStructureServiceClassePrev : public TXiRelationStructureServiceClassePrev_Base {
  MK_CLASSE(TXiRelationStructureServiceClassePrev);

 public:
  TXiRelationStructureServiceClassePrev(TXiServicePrevisionnel* AServices, TXiStructureClassePrev* AStructures);
};
