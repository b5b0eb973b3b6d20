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
#include "storage/common/TailleEnregistrementStocke.h"
#include "tables/marks/TableTrv_RelationEvaluationSousItem.h"

class TNetBase;

// 17 bytes as stored.
struct TypeNetRelationEvaluationSousItem {
  uint32_t Ident;
  TypeGenreEvaluation GenreEvaluation;
  uint32_t IdentEvaluation;
  uint32_t IdentSousItem;
  uint32_t IdentCompetence;
};
MK_TYPEINFO_RECORD(TypeNetRelationEvaluationSousItem,
                   MK_CHAMP(TypeNetRelationEvaluationSousItem, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationEvaluationSousItem, GenreEvaluation, &TypeInfo_TypeGenreEvaluation),
                   MK_CHAMP(TypeNetRelationEvaluationSousItem, IdentEvaluation, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationEvaluationSousItem, IdentSousItem, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationEvaluationSousItem, IdentCompetence, &TypeInfo_Cardinal));
static_assert(TailleEnregistrementStocke(TypeInfo_TypeNetRelationEvaluationSousItem) == 17);

// 16 bytes as stored.
struct TypeNetRelationEvaluationSousItemAvantTarvik {
  uint32_t Ident;
  uint32_t IdentEvaluation;
  uint32_t IdentSousItem;
  uint32_t IdentCompetence;
};
MK_TYPEINFO_RECORD(TypeNetRelationEvaluationSousItemAvantTarvik,
                   MK_CHAMP(TypeNetRelationEvaluationSousItemAvantTarvik, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationEvaluationSousItemAvantTarvik, IdentEvaluation, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationEvaluationSousItemAvantTarvik, IdentSousItem, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationEvaluationSousItemAvantTarvik, IdentCompetence, &TypeInfo_Cardinal));
static_assert(TailleEnregistrementStocke(TypeInfo_TypeNetRelationEvaluationSousItemAvantTarvik) == 16);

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
