#include "storage/common/ConvertisseurEleveCompetenceAvantVlm12.h"

#include <tuple>

#include "base/BaseXiTrv.h"
#include "platform/Exceptions.h"
#include "services/interfaces/ServiceTrv_RelationEleveCompetence.h"
#include "tables/settings/ParametresTrv_Annee.h"
#include "tables/marks/TableTrv_PeriodeNotation.h"
#include "tables/marks/TableTrv_RelationEleveCompetence.h"

MK_DEFINIR_CLASSE(TConvertisseurEleveCompetenceAvantVlm12, TObjetInterfacable, nullptr)

bool TypeInfosEleveCompetenceKey::operator<(const TypeInfosEleveCompetenceKey& AAutre) const {
  return std::tie(NumeroEleve, NumeroCompetence, NumeroRelationElevePilier) <
         std::tie(AAutre.NumeroEleve, AAutre.NumeroCompetence, AAutre.NumeroRelationElevePilier);
}

TConvertisseurEleveCompetenceAvantVlm12::TConvertisseurEleveCompetenceAvantVlm12(TBaseXiTrv* ABaseXi)
    : TObjetInterfacable(false), FBaseXi(ABaseXi) {}

bool TConvertisseurEleveCompetenceAvantVlm12::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TConvertisseurEleveCompetenceAvantVlm12, IConvertisseurPostLecture>(this, AIID, AObj) ||
         TObjetInterfacable::ChercherInterface(AIID, AObj);
}

void TConvertisseurEleveCompetenceAvantVlm12::AjouterEvaluation(uint32_t ANumeroEleve, uint32_t ANumeroCompetence,
                                                                uint32_t ANumeroNiveauDAcquisition,
                                                                uint32_t ANumeroPeriode,
                                                                uint32_t ANumeroRelationElevePilier) {
  const TypeInfosEleveCompetenceKey cle{ANumeroEleve, ANumeroCompetence, ANumeroRelationElevePilier};
  auto trouve = FEvaluations.find(cle);
  if (trouve == FEvaluations.end()) {
    FEvaluations.emplace(cle, TypeInfosEleveCompetencePeriode{ANumeroPeriode, ANumeroNiveauDAcquisition});
    return;
  }
  if (ANumeroNiveauDAcquisition == 0) return;
  TypeInfosEleveCompetencePeriode& stocke = trouve->second;
  if (ANumeroPeriode == 0) {
    stocke = TypeInfosEleveCompetencePeriode{0, ANumeroNiveauDAcquisition};
    return;
  }
  if (stocke.NumeroPeriode != 0 && stocke.NumeroPeriode < ANumeroPeriode)
    stocke = TypeInfosEleveCompetencePeriode{ANumeroPeriode, ANumeroNiveauDAcquisition};
}

bool TConvertisseurEleveCompetenceAvantVlm12::GetEvaluation(uint32_t ANumeroEleve, uint32_t ANumeroCompetence,
                                                            uint32_t ANumeroRelationElevePilier, TDateTime& ADate,
                                                            uint32_t& ANumeroNiveauDAcquisition) const {
  const auto trouve =
      FEvaluations.find(TypeInfosEleveCompetenceKey{ANumeroEleve, ANumeroCompetence, ANumeroRelationElevePilier});
  if (trouve == FEvaluations.end()) return false;
  ANumeroNiveauDAcquisition = trouve->second.NumeroNiveauDAcquisition;
  // The grading kinds of the official periods share their order with the
  // official periods; any other period stands for the continuous one.
  auto officielle = TypePeriodeNotationOfficielle::PeriodeContinue;
  if (trouve->second.NumeroPeriode != 0 && FBaseXi != nullptr && FBaseXi->XiPeriodeNotation() != nullptr) {
    const TypeGenrePeriodeNotation genre =
        FBaseXi->XiPeriodeNotation()->GenrePeriodeNotation(trouve->second.NumeroPeriode);
    if (genre <= pnAnnuelle) officielle = static_cast<TypePeriodeNotationOfficielle>(genre);
  }
  ADate = FBaseXi != nullptr && FBaseXi->ParametresAnnee() != nullptr
              ? FBaseXi->ParametresAnnee()->GetDateFinPeriodeNotationOfficielle(officielle)
              : 0.0;
  return true;
}

void TConvertisseurEleveCompetenceAvantVlm12::ExecuterPostLecture() {
  if (FBaseXi == nullptr || FBaseXi->XiRelationEleveCompetence() == nullptr) return;
  TXiRelationEleveCompetence* evaluations = FBaseXi->XiRelationEleveCompetence();
  TCardinalDynArray numeros;
  evaluations->GetNumerosArticles(numeros);
  for (int32_t i = 0; i < numeros.Length(); ++i) {
    TypeRelationEleveCompetence evaluation;
    if (!evaluations->TryLireArticle(numeros[i], evaluation)) continue;
    TDateTime date = 0.0;
    uint32_t niveau = 0;
    if (!GetEvaluation(evaluation.NumeroEleve, evaluation.NumeroCompetence, evaluation.NumeroRelationElevePilier, date,
                       niveau))
      continue;
    try {
      IPtr<IServiceRelationEleveCompetence> service;
      ServiceTrv_RelationEleveCompetence::ServiceRelationEleveCompetence(FBaseXi->Services(), service);
      service->ModifierNiveauDAcquisition(numeros[i], niveau);
      if (evaluation.DateEvaluation == 0.0) service->ModifierDateEvaluation(numeros[i], date);
    } catch (const Exception&) {
      // The evaluation keeps what it was read with; the next one is taken.
    }
  }
}
