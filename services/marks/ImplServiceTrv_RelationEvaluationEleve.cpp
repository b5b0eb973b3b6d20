#include "services/marks/ImplServiceTrv_RelationEvaluationEleve.h"

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "tables/marks/TableTrv_RelationEvaluationEleve.h"

MK_DEFINIR_CADRE_SERVICE(TServiceRelationEvaluationEleve, IServiceRelationEvaluationEleve,
                         DescriptionServiceRelationEvaluationEleve, cMasqueClientsTrvEtVlm)

TXiRelationEvaluationEleve& TServiceRelationEvaluationEleve::Xi() const {
  return *BaseTrv().XiRelationEvaluationEleve();
}

void TServiceRelationEvaluationEleve::Creer(uint32_t ANumeroRelationEvaluationSousItem, uint32_t ANumeroEleve,
                                            uint32_t ANumeroNiveauDAcquisition, TDateTime ADateEvaluation,
                                            uint32_t& ANumeroCree) {
  ANumeroCree = CreationInitialisee(Xi(), [&](TypeRelationEvaluationEleve& ARelation) {
    ARelation.NumeroRelationEvaluationSousItem = ANumeroRelationEvaluationSousItem;
    ARelation.NumeroEleve = ANumeroEleve;
    ARelation.NumeroNiveauDAcquisition = ANumeroNiveauDAcquisition;
    ARelation.DateEvaluation = ADateEvaluation;
  });
}

IPtr<IResultat> TServiceRelationEvaluationEleve::ModifierNiveauDAcquisitionTableau(
    TOpenArray<uint32_t> ATableauRelationsEvaluationEleve, uint32_t ANumeroNiveauDAcquisition,
    TypeOptionOperationTableau AOption) {
  return OperationTableau(GenreTableau::Modification, Comptage::Succes, Xi(), ATableauRelationsEvaluationEleve, AOption,
                          [&](uint32_t ANumero) { ModifierNiveauDAcquisition(ANumero, ANumeroNiveauDAcquisition); });
}

IPtr<IResultat> TServiceRelationEvaluationEleve::ModifierDateEvaluationTableau(
    TOpenArray<uint32_t> ATableauRelationsEvaluationEleve, TDateTime ADateEvaluation,
    TypeOptionOperationTableau AOption) {
  return OperationTableau(GenreTableau::Modification, Comptage::Succes, Xi(), ATableauRelationsEvaluationEleve, AOption,
                          [&](uint32_t ANumero) { ModifierDateEvaluation(ANumero, ADateEvaluation); });
}

IPtr<IResultat> TServiceRelationEvaluationEleve::ModifierObservationTableau(
    TOpenArray<uint32_t> ATableauRelationsEvaluationEleve, const Chaine& AObservation,
    TypeOptionOperationTableau AOption) {
  return OperationTableau(GenreTableau::Modification, Comptage::Succes, Xi(), ATableauRelationsEvaluationEleve, AOption,
                          [&](uint32_t ANumero) { ModifierObservation(ANumero, AObservation); });
}

void TServiceRelationEvaluationEleve::CreerListe(
    const TTypeRelationEvaluationEleveDynArray& ATableauRelationsEvaluationEleve) {
  CreationListe(Xi(), ATableauRelationsEvaluationEleve);
}

void TServiceRelationEvaluationEleve::Supprimer(uint32_t ANumeroRelationEvaluationEleve) {
  Suppression(Xi(), ANumeroRelationEvaluationEleve, Controle::Supprimable);
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_RelationEvaluationEleve_Operations.inc"
