#pragma once
// Stored form of the links of a mother subject-MEF row to each of its daughters (RELATIONRELATIONSMATIEREMEF, in the
// main file of the base). Both references are required: a missing article is reported in the row's errors and leaves
// the number 0. After each link is inserted, its daughter row takes the link's mother (through the subject-MEF table's
// Modifier): a daughter's mother comes from these links, read after the subject-MEF rows. Layouts:
// storage/forecast/format-relations-previsions.md. Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "storage/common/ChampsStockes.h"
#include "tables/forecast/TableTrv_RelationRelationsMatiereMEF.h"

class TNetBase;

#define MK_CHAMPS_TypeNetRelationRelationsMatiereMEF(CHAMP)    \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)            \
  CHAMP(uint32_t, IdentRelationMere, &TypeInfo_Cardinal, Main) \
  CHAMP(uint32_t, IdentRelationFille, &TypeInfo_Cardinal, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetRelationRelationsMatiereMEF, 12);

class TNetRelationRelationsMatiereMEF_Base
    : public TNetXiTrvType<TypeRelationRelationsMatiereMEF, TypeNetRelationRelationsMatiereMEF,
                           &TypeInfo_TypeNetRelationRelationsMatiereMEF> {
  MK_CLASSE(TNetRelationRelationsMatiereMEF_Base);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  bool LitArticleParArticle() const override { return true; }
  void ApresLectureArticle(void* AAdresseStocke, uint32_t ANumero, IPtr<IResultat>& AErreur, void* AArticle) override;
};

class TNetRelationRelationsMatiereMEF : public TNetRelationRelationsMatiereMEF_Base {
  MK_CLASSE(TNetRelationRelationsMatiereMEF);

 public:
  using TNetRelationRelationsMatiereMEF_Base::TNetRelationRelationsMatiereMEF_Base;
  void ConvertirDepuisNet(const TypeNetRelationRelationsMatiereMEF& ANet, TypeRelationRelationsMatiereMEF& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
  void ConvertirVersNet(const TypeRelationRelationsMatiereMEF& AArticle, TypeNetRelationRelationsMatiereMEF& ANet,
                        IPtr<IResultat>& AErreur, uint32_t ANumero, uint8_t AGenre) override;
};

class TInstanciateurRelationRelationsMatiereMEF {
 public:
  // In the main file; stored from 20.0.0.0 in the integrated base and the
  // grades product, in every version of the others.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
