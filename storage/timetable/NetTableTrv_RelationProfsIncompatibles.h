#pragma once
// Stored form of RELATIONPROFSINCOMPATIBLES (in the base's main file): two teachers that must not be put together.
// Every reference is required: a missing target is reported and the row
// is kept. Layouts and examples: storage/people/format-relations-personnels.md.
// Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "storage/common/ChampsStockes.h"
#include "tables/timetable/TableTrv_RelationProfsIncompatibles.h"

class TNetBase;

#define MK_CHAMPS_TypeNetRelationProfsIncompatibles(CHAMP) \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Ecriture)     \
  CHAMP(uint32_t, IdentProf1, &TypeInfo_Cardinal, Main)    \
  CHAMP(uint32_t, IdentProf2, &TypeInfo_Cardinal, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetRelationProfsIncompatibles, 12);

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
