#pragma once
// Stored form of the pupils' results on the assessments
// (RELATIONEVALUATIONELEVE, in the base's main file): the assessment link
// and the pupil are required references, the acquisition level is
// optional. Grades bases older than the integrated base stored an old
// evaluation kind in place of the level. Layouts:
// storage/marks/format-relations-competences.md. Main thread only.
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "storage/common/ChampsStockes.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "tables/marks/TableTrv_RelationEvaluationEleve.h"

class TNetBase;

// 28 bytes as stored (the text counts 4).
#define MK_CHAMPS_TypeNetRelationEvaluationEleve(CHAMP)                      \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                          \
  CHAMP(uint32_t, IdentRelationEvaluationSousItem, &TypeInfo_Cardinal, Main) \
  CHAMP(uint32_t, IdentEleve, &TypeInfo_Cardinal, Main)                      \
  CHAMP(uint32_t, IdentNiveauDAcquisition, &TypeInfo_Cardinal, Main)         \
  CHAMP(TDateTime, DateEvaluation, &TypeInfo_TDateTime, Copie)               \
  CHAMP(Chaine, Observation, &TypeInfo_String, Copie)
MK_ENREGISTREMENT_STOCKE(TypeNetRelationEvaluationEleve, 28);

// 28 bytes: the old evaluation kind (in its low byte) in place of the level.
#define MK_CHAMPS_TypeNetRelationEvaluationEleveAvantTarvik(CHAMP)           \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                          \
  CHAMP(uint32_t, IdentRelationEvaluationSousItem, &TypeInfo_Cardinal, Main) \
  CHAMP(uint32_t, IdentEleve, &TypeInfo_Cardinal, Main)                      \
  CHAMP(uint32_t, Evaluation, &TypeInfo_Cardinal, Main)                      \
  CHAMP(TDateTime, DateEvaluation, &TypeInfo_TDateTime, Copie)               \
  CHAMP(Chaine, Observation, &TypeInfo_String, Copie)
MK_ENREGISTREMENT_STOCKE(TypeNetRelationEvaluationEleveAvantTarvik, 28);

class TNetRelationEvaluationEleve
    : public TNetXiTrvType<TypeRelationEvaluationEleve, TypeNetRelationEvaluationEleve,
                           &TypeInfo_TypeNetRelationEvaluationEleve> {
  MK_CLASSE(TNetRelationEvaluationEleve);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetRelationEvaluationEleve& ANet, TypeRelationEvaluationEleve& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
  void ConvertirVersNet(const TypeRelationEvaluationEleve& AArticle, TypeNetRelationEvaluationEleve& ANet,
                        IPtr<IResultat>& AErreur, uint32_t ANumero, uint8_t AGenre) override;
};

// Read only: writing raises the abstract-operation error.
class TNetRelationEvaluationEleveAvantTarvik
    : public TNetXiTrvType<TypeRelationEvaluationEleve, TypeNetRelationEvaluationEleveAvantTarvik,
                           &TypeInfo_TypeNetRelationEvaluationEleveAvantTarvik> {
  MK_CLASSE(TNetRelationEvaluationEleveAvantTarvik);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  // The built-in acquisition levels are put in place first.
  void AvantLecture(IPtr<IResultat>& AErreur) override;
  void ConvertirDepuisNet(const TypeNetRelationEvaluationEleveAvantTarvik& ANet, TypeRelationEvaluationEleve& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
  void ConvertirVersNet(const TypeRelationEvaluationEleve& AArticle, TypeNetRelationEvaluationEleveAvantTarvik& ANet,
                        IPtr<IResultat>& AErreur, uint32_t ANumero, uint8_t AGenre) override;
};

class TInstanciateurRelationEvaluationEleve {
 public:
  // RELATIONEVALUATIONELEVE, in the main file, stored from 20.0.0.0 in the
  // integrated base and the timetable product, 12.0.0.0 in the grades
  // product, in every version of the others; the old format for grades
  // bases below 20.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
