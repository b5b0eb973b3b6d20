#include "storage/common/ConvertisseurTypeEvaluationCompetenceAvantTarvik.h"

#include "base/BaseXiTrv.h"
#include "services/interfaces/ServiceTrv_NiveauDAcquisition.h"
#include "tables/marks/TableTrv_NiveauDAcquisition.h"

namespace {

TypeOrigineCreationNiveauDAcquisition ConvertisseurTypeEvaluationOrigine(uint8_t AEvaluation) {
  switch (AEvaluation) {
    case TEC_Acquis:
      return OCNDA_Acquis;
    case TEC_NonAcquis:
      return OCNDA_NonAcquis;
    case TEC_Absent:
      return OCNDA_Absent;
    case TEC_NonEvalue:
      return OCNDA_NonEvalue;
    case TEC_DebutAcquisition:
      return OCNDA_DebutAcquisition;
    case TEC_EnCoursAcquisition:
      return OCNDA_EnCoursAcquisition;
    case TEC_PresqueAcquis:
      return OCNDA_PresqueAcquis;
    default:
      return OCNDA_Utilisateur;
  }
}

uint32_t ConvertisseurTypeEvaluationActiver(TBaseXiTrv* ABaseXi, TypeEvaluationCompetenceAvantTarvik AEvaluation,
                                            TypeGenreValidationCompetence AGenre) {
  const uint32_t numero =
      TConvertisseurTypeEvaluationCompetenceAvantTarvik::NumeroNiveauDAcquisitionDeTypeEvaluation(ABaseXi, AEvaluation);
  if (numero == 0) return 0;
  const TypeChoixValidationCompetence actifPour = ABaseXi->XiNiveauDAcquisition()->GetActifPour(numero);
  if (actifPour.Contient(AGenre)) return numero;
  try {
    IPtr<IServiceNiveauDAcquisition> service;
    ServiceTrv_NiveauDAcquisition::ServiceNiveauDAcquisition(ABaseXi->Services(), service);
    service->ModifierActifPour(numero, actifPour + TypeChoixValidationCompetence{AGenre});
  } catch (...) {
    // The level stays inactive for that kind of result; the old value is
    // converted all the same.
  }
  return numero;
}

}  // namespace

uint32_t TConvertisseurTypeEvaluationCompetenceAvantTarvik::NumeroNiveauDAcquisitionDeTypeEvaluation(
    TBaseXiTrv* ABaseXi, TypeEvaluationCompetenceAvantTarvik AEvaluation) {
  const TypeOrigineCreationNiveauDAcquisition origine =
      ConvertisseurTypeEvaluationOrigine(static_cast<uint8_t>(AEvaluation) & 0x7F);
  if (origine == OCNDA_Utilisateur || ABaseXi == nullptr || ABaseXi->XiNiveauDAcquisition() == nullptr) return 0;
  return ABaseXi->XiNiveauDAcquisition()->NumeroNiveauDOrigine(origine);
}

uint32_t TConvertisseurTypeEvaluationCompetenceAvantTarvik::NumeroNiveauDAcquisitionDeTypeEvaluationPourEvaluation(
    TBaseXiTrv* ABaseXi, TypeEvaluationCompetenceAvantTarvik AEvaluation) {
  return ConvertisseurTypeEvaluationActiver(ABaseXi, AEvaluation, tGVC_Evaluation);
}

uint32_t TConvertisseurTypeEvaluationCompetenceAvantTarvik::NumeroNiveauDAcquisitionDeTypeEvaluationPourItem(
    TBaseXiTrv* ABaseXi, TypeEvaluationCompetenceAvantTarvik AEvaluation) {
  return ConvertisseurTypeEvaluationActiver(ABaseXi, AEvaluation, tGVC_Item);
}

uint32_t TConvertisseurTypeEvaluationCompetenceAvantTarvik::NumeroNiveauDAcquisitionDeTypeEvaluationPourCompetence(
    TBaseXiTrv* ABaseXi, TypeEvaluationCompetenceAvantTarvik AEvaluation) {
  return NumeroNiveauDAcquisitionDeTypeEvaluation(ABaseXi, AEvaluation);
}
