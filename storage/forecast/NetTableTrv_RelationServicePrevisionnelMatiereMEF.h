#pragma once
// Stored form of the subject-MEF rows of each forecast service (RELATIONSERVICEPREVISIONNELMATIEREMEF, in the main file
// of the base). Both references are required: a missing article is
// reported in the row's errors and leaves the number 0.
// Layouts: storage/forecast/format-relations-previsions.md. Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "tables/forecast/TableTrv_RelationServicePrevisionnelMatiereMEF.h"

class TNetBase;

#pragma pack(push, 1)
struct TypeNetRelationServicePrevisionnelMatiereMEF {
  uint32_t Ident;
  uint32_t IdentServicePrev;
  uint32_t IdentRelationMatiereMEF;
};
#pragma pack(pop)
static_assert(sizeof(TypeNetRelationServicePrevisionnelMatiereMEF) == 12 &&
              offsetof(TypeNetRelationServicePrevisionnelMatiereMEF, IdentServicePrev) == 4 &&
              offsetof(TypeNetRelationServicePrevisionnelMatiereMEF, IdentRelationMatiereMEF) == 8);
MK_TYPEINFO_RECORD(TypeNetRelationServicePrevisionnelMatiereMEF,
                   MK_CHAMP(TypeNetRelationServicePrevisionnelMatiereMEF, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationServicePrevisionnelMatiereMEF, IdentServicePrev, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationServicePrevisionnelMatiereMEF, IdentRelationMatiereMEF, &TypeInfo_Cardinal));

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
