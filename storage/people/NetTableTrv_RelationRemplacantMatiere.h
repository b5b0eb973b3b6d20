#pragma once
// Stored form of RELATIONREMPLACANTMATIERE (in the base's main file): a substitute teacher and a subject.
// Every reference is required: a missing target is reported and the row
// is kept. Layouts and examples: storage/people/format-relations-personnels.md.
// Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "storage/common/ChampsStockes.h"
#include "tables/people/TableTrv_RelationRemplacantMatiere.h"

class TNetBase;

#define MK_CHAMPS_TypeNetRelationRemplacantMatiere(CHAMP)    \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Ecriture)       \
  CHAMP(uint32_t, IdentRemplacant, &TypeInfo_Cardinal, Main) \
  CHAMP(uint32_t, IdentMatiere, &TypeInfo_Cardinal, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetRelationRemplacantMatiere, 12);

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
