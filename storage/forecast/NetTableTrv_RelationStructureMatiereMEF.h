#pragma once
// Stored form of the subject-MEF rows of each forecast structure (RELATIONSTRUCTUREMATIEREMEF, in the main file
// of the base). Both references are required: a missing article is
// reported in the row's errors and leaves the number 0.
// Layouts: storage/forecast/format-relations-previsions.md. Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "tables/forecast/TableTrv_RelationStructureMatiereMEF.h"

class TNetBase;

#pragma pack(push, 1)
struct TypeNetRelationStructureMatiereMEF {
  uint32_t Ident;
  uint32_t IdentStructure;
  uint32_t IdentRelationMatiereMef;
};
#pragma pack(pop)
static_assert(sizeof(TypeNetRelationStructureMatiereMEF) == 12 &&
              offsetof(TypeNetRelationStructureMatiereMEF, IdentStructure) == 4 &&
              offsetof(TypeNetRelationStructureMatiereMEF, IdentRelationMatiereMef) == 8);
MK_TYPEINFO_RECORD(TypeNetRelationStructureMatiereMEF,
                   MK_CHAMP(TypeNetRelationStructureMatiereMEF, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationStructureMatiereMEF, IdentStructure, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationStructureMatiereMEF, IdentRelationMatiereMef, &TypeInfo_Cardinal));

class TNetRelationStructureMatiereMEF
    : public TNetXiTrvType<TypeRelationStructureMatiereMEF, TypeNetRelationStructureMatiereMEF,
                           &TypeInfo_TypeNetRelationStructureMatiereMEF> {
  MK_CLASSE(TNetRelationStructureMatiereMEF);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetRelationStructureMatiereMEF& ANet, TypeRelationStructureMatiereMEF& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
  void ConvertirVersNet(const TypeRelationStructureMatiereMEF& AArticle, TypeNetRelationStructureMatiereMEF& ANet,
                        IPtr<IResultat>& AErreur, uint32_t ANumero, uint8_t AGenre) override;
};

class TInstanciateurRelationStructureMatiereMEF {
 public:
  // In the main file; stored from 20.0.0.0 in the integrated base and the
  // grades product, in every version of the others.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
