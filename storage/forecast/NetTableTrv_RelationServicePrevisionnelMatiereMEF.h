#pragma once
// Stored form of the subject-MEF rows of each forecast service (RELATIONSERVICEPREVISIONNELMATIEREMEF, in the main file
// of the base). Both references are required: a missing article is
// reported in the row's errors and leaves the number 0.
// Layouts: storage/forecast/format-relations-previsions.md. Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "storage/common/ChampsStockes.h"
#include "tables/forecast/TableTrv_RelationServicePrevisionnelMatiereMEF.h"

class TNetBase;

#define MK_CHAMPS_TypeNetRelationServicePrevisionnelMatiereMEF(CHAMP) \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                    \
  CHAMP(uint32_t, IdentServicePrev, &TypeInfo_Cardinal, Main)         \
  CHAMP(uint32_t, IdentRelationMatiereMEF, &TypeInfo_Cardinal, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetRelationServicePrevisionnelMatiereMEF, 12);

class TNetRelationServicePrevisionnelMatiereMEF
    : public TNetXiTrvType<TypeRelationServicePrevisionnelMatiereMEF, TypeNetRelationServicePrevisionnelMatiereMEF,
                           &TypeInfo_TypeNetRelationServicePrevisionnelMatiereMEF> {
  MK_CLASSE(TNetRelationServicePrevisionnelMatiereMEF);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetRelationServicePrevisionnelMatiereMEF& ANet,
                          TypeRelationServicePrevisionnelMatiereMEF& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
  void ConvertirVersNet(const TypeRelationServicePrevisionnelMatiereMEF& AArticle,
                        TypeNetRelationServicePrevisionnelMatiereMEF& ANet, IPtr<IResultat>& AErreur, uint32_t ANumero,
                        uint8_t AGenre) override;
};

class TInstanciateurRelationServicePrevisionnelMatiereMEF {
 public:
  // In the main file; stored from 20.0.0.0 in the integrated base and the
  // grades product, in every version of the others.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
