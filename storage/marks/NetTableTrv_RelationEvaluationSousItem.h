#pragma once
// Stored form of the sub-items and competences an assessment covers
// (RELATIONEVALUATIONSOUSITEM, in the base's main file). The assessment is
// a required reference into the table of its kind (current assessments or
// the history); a kind of no table keeps no assessment and reports
// "Evaluation inexistante", in both directions. Sub-item and competence are
// optional. Grades bases older than the integrated base knew only current
// assessments. Layouts: storage/marks/format-relations-competences.md.
// Main thread only.
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "storage/common/ChampsStockes.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "tables/marks/TableTrv_RelationEvaluationSousItem.h"

class TNetBase;

// 17 bytes as stored.
#define MK_CHAMPS_TypeNetRelationEvaluationSousItem(CHAMP)                          \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                                 \
  CHAMP(TypeGenreEvaluation, GenreEvaluation, &TypeInfo_TypeGenreEvaluation, Copie) \
  CHAMP(uint32_t, IdentEvaluation, &TypeInfo_Cardinal, Main)                        \
  CHAMP(uint32_t, IdentSousItem, &TypeInfo_Cardinal, Main)                          \
  CHAMP(uint32_t, IdentCompetence, &TypeInfo_Cardinal, Main)
MK_ENREGISTREMENT_STOCKE(TypeNetRelationEvaluationSousItem, 17);

// 16 bytes as stored.
#define MK_CHAMPS_TypeNetRelationEvaluationSousItemAvantTarvik(CHAMP) \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                    \
  CHAMP(uint32_t, IdentEvaluation, &TypeInfo_Cardinal, Main)          \
  CHAMP(uint32_t, IdentSousItem, &TypeInfo_Cardinal, Main)            \
  CHAMP(uint32_t, IdentCompetence, &TypeInfo_Cardinal, Main)
MK_ENREGISTREMENT_STOCKE(TypeNetRelationEvaluationSousItemAvantTarvik, 16);

class TNetRelationEvaluationSousItem
    : public TNetXiTrvType<TypeRelationEvaluationSousItem, TypeNetRelationEvaluationSousItem,
                           &TypeInfo_TypeNetRelationEvaluationSousItem> {
  MK_CLASSE(TNetRelationEvaluationSousItem);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetRelationEvaluationSousItem& ANet, TypeRelationEvaluationSousItem& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
  void ConvertirVersNet(const TypeRelationEvaluationSousItem& AArticle, TypeNetRelationEvaluationSousItem& ANet,
                        IPtr<IResultat>& AErreur, uint32_t ANumero, uint8_t AGenre) override;
};

// Read only: writing raises the abstract-operation error.
class TNetRelationEvaluationSousItemAvantTarvik
    : public TNetXiTrvType<TypeRelationEvaluationSousItem, TypeNetRelationEvaluationSousItemAvantTarvik,
                           &TypeInfo_TypeNetRelationEvaluationSousItemAvantTarvik> {
  MK_CLASSE(TNetRelationEvaluationSousItemAvantTarvik);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetRelationEvaluationSousItemAvantTarvik& ANet,
                          TypeRelationEvaluationSousItem& AArticle, IPtr<IResultat>& AErreur, uint8_t AGenre) override;
  void ConvertirVersNet(const TypeRelationEvaluationSousItem& AArticle,
                        TypeNetRelationEvaluationSousItemAvantTarvik& ANet, IPtr<IResultat>& AErreur, uint32_t ANumero,
                        uint8_t AGenre) override;
};

class TInstanciateurRelationEvaluationSousItem {
 public:
  // RELATIONEVALUATIONSOUSITEM, in the main file, stored from 20.0.0.0 in
  // the integrated base and the timetable product, in every version of the
  // others; the old format for grades bases below 20.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
