#pragma once
// Stored form of the forecast services of each forecast class structure (RELATIONSTRUCTURESERVICECLASSEPREV, in the
// main file of the base). Both references are required: a missing article is reported in the row's errors and leaves
// the number 0. Layouts: storage/forecast/format-relations-previsions.md. Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "tables/forecast/TableTrv_RelationStructureServiceClassePrev.h"

class TNetBase;

#pragma pack(push, 1)
struct TypeNetRelationStructureServiceClassePrev {
  uint32_t Ident;
  uint32_t IdentStructure;
  uint32_t IdentService;
};
#pragma pack(pop)
static_assert(sizeof(TypeNetRelationStructureServiceClassePrev) == 12 &&
              offsetof(TypeNetRelationStructureServiceClassePrev, IdentStructure) == 4 &&
              offsetof(TypeNetRelationStructureServiceClassePrev, IdentService) == 8);
MK_TYPEINFO_RECORD(TypeNetRelationStructureServiceClassePrev,
                   MK_CHAMP(TypeNetRelationStructureServiceClassePrev, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationStructureServiceClassePrev, IdentStructure, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationStructureServiceClassePrev, IdentService, &TypeInfo_Cardinal));

class TNetRelationStructureServiceClassePrev
    : public TNetXiTrvType<TypeRelationStructureServiceClassePrev, TypeNetRelationStructureServiceClassePrev,
                           &TypeInfo_TypeNetRelationStructureServiceClassePrev> {
  MK_CLASSE(TNetRelationStructureServiceClassePrev);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetRelationStructureServiceClassePrev& ANet,
                          TypeRelationStructureServiceClassePrev& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
  void ConvertirVersNet(const TypeRelationStructureServiceClassePrev& AArticle,
                        TypeNetRelationStructureServiceClassePrev& ANet, IPtr<IResultat>& AErreur, uint32_t ANumero,
                        uint8_t AGenre) override;
};

class TInstanciateurRelationStructureServiceClassePrev {
 public:
  // In the main file; stored from 20.0.0.0 in the integrated base and the
  // grades product, in every version of the others.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
