#include "services/internships/ImplServiceTrv_RelationStageMaitreDeStage.h"

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "tables/internships/TableTrv_MaitreDeStage.h"
#include "tables/internships/TableTrv_RelationStageMaitreDeStage.h"
#include "tables/internships/TableTrv_Stage.h"

MK_DEFINIR_CADRE_SERVICE(TServiceRelationStageMaitreDeStage, IServiceRelationStageMaitreDeStage,
                         DescriptionServiceRelationStageMaitreDeStage, cMasqueClientsTrvEtVlm)

TXiRelationStageMaitreDeStage& TServiceRelationStageMaitreDeStage::Xi() const {
  return *BaseTrv().XiRelationStageMaitreDeStage();
}

void TServiceRelationStageMaitreDeStage::CreerSurModele(TypeRelationStageMaitreDeStage& ARelationStageMaitreDeStage,
                                                        uint32_t& ANumeroCree) {
  ANumeroCree = Creation(Xi(), ARelationStageMaitreDeStage);
}

void TServiceRelationStageMaitreDeStage::Creer(uint32_t ANumeroStage, uint32_t ANumeroMaitreDeStage,
                                               uint32_t& ANumeroCree) {
  Verifier(BaseTrv().XiStage(), ANumeroStage, Controle::Existence);
  Verifier(BaseTrv().XiMaitreDeStage(), ANumeroMaitreDeStage, Controle::Existence);
  const int32_t ordre = Xi().NumerosRelationsDeStage(ANumeroStage).Length() + 1;
  ANumeroCree = CreationInitialisee(Xi(), [&](TypeRelationStageMaitreDeStage& ARelation) {
    ARelation.NumeroStage = ANumeroStage;
    ARelation.NumeroMaitreDeStage = ANumeroMaitreDeStage;
    ARelation.OrdreHierarchique = ordre;
  });
}

void TServiceRelationStageMaitreDeStage::Supprimer(uint32_t ANumeroRelationStageMaitreDeStage) {
  Suppression(Xi(), ANumeroRelationStageMaitreDeStage, Controle::Existence);
}

IPtr<IResultat> TServiceRelationStageMaitreDeStage::SupprimerTableau(
    TOpenArray<uint32_t> ATableauRelationsStageMaitreDeStage, TypeOptionOperationTableau AOption) {
  return OperationTableau(GenreTableau::Suppression, Comptage::Succes, Xi(), ATableauRelationsStageMaitreDeStage,
                          AOption, [&](uint32_t ANumero) { Supprimer(ANumero); });
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_RelationStageMaitreDeStage_Operations.inc"
