#pragma once
// Stored form of the guardians of the parent meetings
// (RELATIONRENCONTRERESPONSABLE, in the base's main file), from 20. The record
// holds the references only, by IDENT.
// Layouts: storage/internships/format-relations-rencontres-stages-violations.md. Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "storage/common/ChampsStockes.h"
#include "tables/meetings/TableTrv_RelationRencontreResponsable.h"

class TNetBase;

// Current record, 12 bytes.
#define MK_CHAMPS_TypeNetRelationRencontreResponsable(CHAMP) \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Ecriture)       \
  CHAMP(uint32_t, IdentRencontre, &TypeInfo_Cardinal, Main)  \
  CHAMP(uint32_t, IdentResponsable, &TypeInfo_Cardinal, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetRelationRencontreResponsable, 12);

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
