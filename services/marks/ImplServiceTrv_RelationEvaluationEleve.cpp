#include "services/marks/ImplServiceTrv_RelationEvaluationEleve.h"

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "tables/teaching/TableTrv_RelationEvaluationEleve.h"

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

void TServiceRelationEvaluationEleve::ModifierNiveauDAcquisition(uint32_t ANumeroRelationEvaluationEleve,
                                                                 uint32_t ANumeroNiveauDAcquisition) {
  ModificationChamp(Xi(), ANumeroRelationEvaluationEleve, &TypeRelationEvaluationEleve::NumeroNiveauDAcquisition,
                    ANumeroNiveauDAcquisition);
}

IPtr<IResultat> TServiceRelationEvaluationEleve::ModifierNiveauDAcquisitionTableau(
    TOpenArray<uint32_t> ATableauRelationsEvaluationEleve, uint32_t ANumeroNiveauDAcquisition,
    TypeOptionOperationTableau AOption) {
  return OperationTableau(GenreTableau::Modification, Comptage::Succes, Xi(), ATableauRelationsEvaluationEleve, AOption,
                          [&](uint32_t ANumero) { ModifierNiveauDAcquisition(ANumero, ANumeroNiveauDAcquisition); });
}

void TServiceRelationEvaluationEleve::ModifierDateEvaluation(uint32_t ANumeroRelationEvaluationEleve,
                                                             TDateTime ADateEvaluation) {
  ModificationChamp(Xi(), ANumeroRelationEvaluationEleve, &TypeRelationEvaluationEleve::DateEvaluation,
                    ADateEvaluation);
}

IPtr<IResultat> TServiceRelationEvaluationEleve::ModifierDateEvaluationTableau(
    TOpenArray<uint32_t> ATableauRelationsEvaluationEleve, TDateTime ADateEvaluation,
    TypeOptionOperationTableau AOption) {
  return OperationTableau(GenreTableau::Modification, Comptage::Succes, Xi(), ATableauRelationsEvaluationEleve, AOption,
                          [&](uint32_t ANumero) { ModifierDateEvaluation(ANumero, ADateEvaluation); });
}

void TServiceRelationEvaluationEleve::ModifierObservation(uint32_t ANumeroRelationEvaluationEleve,
                                                          const Chaine& AObservation) {
  ModificationChamp(Xi(), ANumeroRelationEvaluationEleve, &TypeRelationEvaluationEleve::Observation, AObservation);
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

IPtr<IResultat> TServiceRelationEvaluationEleve::SupprimerTableau(TOpenArray<uint32_t> ATableauRelationsEvaluationEleve,
                                                                  TypeOptionOperationTableau AOption) {
  return OperationTableau(GenreTableau::Suppression, Comptage::Succes, Xi(), ATableauRelationsEvaluationEleve, AOption,
                          [&](uint32_t ANumero) { Supprimer(ANumero); });
}
