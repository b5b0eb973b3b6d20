#pragma once
// Stored form of RELATIONPROFSINCOMPATIBLES (in the base's main file): two teachers that must not be put together.
// Every reference is required: a missing target is reported and the row
// is kept. Layouts and examples: storage/people/format-relations-personnels.md.
// Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "tables/timetable/TableTrv_RelationProfsIncompatibles.h"

class TNetBase;

#pragma pack(push, 1)
struct TypeNetRelationProfsIncompatibles {
  uint32_t Ident;
  uint32_t IdentProf1;
  uint32_t IdentProf2;
};
#pragma pack(pop)
static_assert(sizeof(TypeNetRelationProfsIncompatibles) == 12 &&
              offsetof(TypeNetRelationProfsIncompatibles, IdentProf1) == 4 &&
              offsetof(TypeNetRelationProfsIncompatibles, IdentProf2) == 8);
MK_TYPEINFO_RECORD(TypeNetRelationProfsIncompatibles,
                   MK_CHAMP(TypeNetRelationProfsIncompatibles, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationProfsIncompatibles, IdentProf1, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationProfsIncompatibles, IdentProf2, &TypeInfo_Cardinal));

class TNetRelationProfsIncompatibles
    : public TNetXiTrvType<TypeRelationProfsIncompatibles, TypeNetRelationProfsIncompatibles,
                           &TypeInfo_TypeNetRelationProfsIncompatibles> {
  MK_CLASSE(TNetRelationProfsIncompatibles);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetRelationProfsIncompatibles& ANet, TypeRelationProfsIncompatibles& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
  void ConvertirVersNet(const TypeRelationProfsIncompatibles& AArticle, TypeNetRelationProfsIncompatibles& ANet,
                        IPtr<IResultat>& AErreur, uint32_t ANumero, uint8_t AGenre) override;
};

class TInstanciateurRelationProfsIncompatibles {
 public:
  static TNetXi* Instancier(TNetBase* ANetBase);
};
