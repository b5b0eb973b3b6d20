#pragma once
// The evaluation kinds of the bases older than the integrated school base
// became acquisition levels: the readers of the old relation tables and of
// the exam-certificate table turn each stored kind into the built-in level
// of the matching origin, and record on the way that the level is used for
// the kind of result they read. Main thread only.
#include <cstdint>

#include "platform/TypeInfo.h"

class TBaseXiTrv;

// One byte; bit 7 was used as a marker and carries no kind.
enum TypeEvaluationCompetenceAvantTarvik : uint8_t {
  TEC_NonRempli,
  TEC_Acquis,
  TEC_NonAcquis,
  TEC_Absent,
  TEC_NonEvalue,
  TEC_DebutAcquisition,
  TEC_EnCoursAcquisition,
  TEC_PresqueAcquis,
  TEC_ValMultiple,
};
MK_TYPEINFO_ENUMERATION(TypeEvaluationCompetenceAvantTarvik, u"TEC_NonRempli", u"TEC_Acquis", u"TEC_NonAcquis",
                        u"TEC_Absent", u"TEC_NonEvalue", u"TEC_DebutAcquisition", u"TEC_EnCoursAcquisition",
                        u"TEC_PresqueAcquis", u"TEC_ValMultiple");

class TConvertisseurTypeEvaluationCompetenceAvantTarvik {
 public:
  // The built-in level of the kind's origin in ABaseXi's levels; 0 for
  // TEC_NonRempli, TEC_ValMultiple, any unknown value, a missing level or a
  // base without levels. Only the low 7 bits of AEvaluation count.
  static uint32_t NumeroNiveauDAcquisitionDeTypeEvaluation(TBaseXiTrv* ABaseXi,
                                                           TypeEvaluationCompetenceAvantTarvik AEvaluation);
  // The same level, made usable for evaluations (resp. items) through the
  // acquisition-level service when it is not yet; a failing service is
  // ignored and the level is returned all the same.
  static uint32_t NumeroNiveauDAcquisitionDeTypeEvaluationPourEvaluation(
      TBaseXiTrv* ABaseXi, TypeEvaluationCompetenceAvantTarvik AEvaluation);
  static uint32_t NumeroNiveauDAcquisitionDeTypeEvaluationPourItem(TBaseXiTrv* ABaseXi,
                                                                   TypeEvaluationCompetenceAvantTarvik AEvaluation);
  // The same level; its uses are left as they are.
  static uint32_t NumeroNiveauDAcquisitionDeTypeEvaluationPourCompetence(
      TBaseXiTrv* ABaseXi, TypeEvaluationCompetenceAvantTarvik AEvaluation);
};
