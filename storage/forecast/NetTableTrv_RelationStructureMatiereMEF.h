#pragma once
// Stored form of the subject-MEF rows of each forecast structure (RELATIONSTRUCTUREMATIEREMEF, in the main file
// of the base). Both references are required: a missing article is
// reported in the row's errors and leaves the number 0.
// Layouts: storage/forecast/format-relations-previsions.md. Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "storage/common/ChampsStockes.h"
#include "tables/forecast/TableTrv_RelationStructureMatiereMEF.h"

class TNetBase;

#define MK_CHAMPS_TypeNetRelationStructureMatiereMEF(CHAMP) \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)         \
  CHAMP(uint32_t, IdentStructure, &TypeInfo_Cardinal, Main) \
  CHAMP(uint32_t, IdentRelationMatiereMef, &TypeInfo_Cardinal, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetRelationStructureMatiereMEF, 12);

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
