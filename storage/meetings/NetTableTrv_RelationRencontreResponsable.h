#pragma once
// Stored form of the guardians of the parent meetings
// (RELATIONRENCONTRERESPONSABLE, in the base's main file), from 20. The record
// holds the references only, by IDENT.
// Layouts: storage/internships/format-relations-rencontres-stages-violations.md. Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "tables/meetings/TableTrv_RelationRencontreResponsable.h"

class TNetBase;

#pragma pack(push, 1)
// Current record, 12 bytes.
struct TypeNetRelationRencontreResponsable {
  uint32_t Ident;
  uint32_t IdentRencontre;
  uint32_t IdentResponsable;
};
#pragma pack(pop)
static_assert(sizeof(TypeNetRelationRencontreResponsable) == 12 &&
              offsetof(TypeNetRelationRencontreResponsable, IdentResponsable) == 8);
MK_TYPEINFO_RECORD(TypeNetRelationRencontreResponsable,
                   MK_CHAMP(TypeNetRelationRencontreResponsable, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationRencontreResponsable, IdentRencontre, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationRencontreResponsable, IdentResponsable, &TypeInfo_Cardinal));

// Rencontre required; Responsable required.
class TNetRelationRencontreResponsable
    : public TNetXiTrvType<TypeRelationRencontreResponsable, TypeNetRelationRencontreResponsable,
                           &TypeInfo_TypeNetRelationRencontreResponsable> {
  MK_CLASSE(TNetRelationRencontreResponsable);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetRelationRencontreResponsable& ANet, TypeRelationRencontreResponsable& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
  void ConvertirVersNet(const TypeRelationRencontreResponsable& AArticle, TypeNetRelationRencontreResponsable& ANet,
                        IPtr<IResultat>& AErreur, uint32_t ANumero, uint8_t AGenre) override;
};

class TInstanciateurRelationRencontreResponsable {
 public:
  static TNetXi* Instancier(TNetBase* ANetBase);
};
