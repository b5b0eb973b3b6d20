#pragma once
// Stored form of RELATIONREMPLACANTMATIERE (in the base's main file): a substitute teacher and a subject.
// Every reference is required: a missing target is reported and the row
// is kept. Layouts and examples: storage/people/format-relations-personnels.md.
// Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "tables/people/TableTrv_RelationRemplacantMatiere.h"

class TNetBase;

#pragma pack(push, 1)
struct TypeNetRelationRemplacantMatiere {
  uint32_t Ident;
  uint32_t IdentRemplacant;
  uint32_t IdentMatiere;
};
#pragma pack(pop)
static_assert(sizeof(TypeNetRelationRemplacantMatiere) == 12 &&
              offsetof(TypeNetRelationRemplacantMatiere, IdentRemplacant) == 4 &&
              offsetof(TypeNetRelationRemplacantMatiere, IdentMatiere) == 8);
MK_TYPEINFO_RECORD(TypeNetRelationRemplacantMatiere,
                   MK_CHAMP(TypeNetRelationRemplacantMatiere, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationRemplacantMatiere, IdentRemplacant, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationRemplacantMatiere, IdentMatiere, &TypeInfo_Cardinal));

class TNetRelationRemplacantMatiere
    : public TNetXiTrvType<TypeRelationRemplacantMatiere, TypeNetRelationRemplacantMatiere,
                           &TypeInfo_TypeNetRelationRemplacantMatiere> {
  MK_CLASSE(TNetRelationRemplacantMatiere);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetRelationRemplacantMatiere& ANet, TypeRelationRemplacantMatiere& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
  void ConvertirVersNet(const TypeRelationRemplacantMatiere& AArticle, TypeNetRelationRemplacantMatiere& ANet,
                        IPtr<IResultat>& AErreur, uint32_t ANumero, uint8_t AGenre) override;
};

class TInstanciateurRelationRemplacantMatiere {
 public:
  static TNetXi* Instancier(TNetBase* ANetBase);
};
