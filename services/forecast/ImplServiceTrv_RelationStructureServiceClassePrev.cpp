#include "services/forecast/ImplServiceTrv_RelationStructureServiceClassePrev.h"

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "tables/forecast/TableTrv_RelationStructureServiceClassePrev.h"

MK_DEFINIR_CADRE_SERVICE(TServiceRelationStructureServiceClassePrev, IServiceRelationStructureServiceClassePrev,
                         DescriptionServiceRelationStructureServiceClassePrev, cMasqueClientsTrvEtVlm)

TXiRelationStructureServiceClassePrev& TServiceRelationStructureServiceClassePrev::Xi() const {
  return *BaseTrv().XiRelationStructureServiceClassePrev();
}

void TServiceRelationStructureServiceClassePrev::CreerSurModele(
    TypeRelationStructureServiceClassePrev& ARelationStructureServiceClassePrev, uint32_t& ANumeroCree) {
  ANumeroCree = Creation(Xi(), ARelationStructureServiceClassePrev);
}

void TServiceRelationStructureServiceClassePrev::Creer(uint32_t ANumeroStructure, uint32_t ANumeroService,
                                                       uint32_t& ANumeroCree) {
  ANumeroCree = CreationInitialisee(Xi(), [&](TypeRelationStructureServiceClassePrev& ALien) {
    ALien.NumeroStructure = ANumeroStructure;
    ALien.NumeroService = ANumeroService;
  });
}

void TServiceRelationStructureServiceClassePrev::Supprimer(uint32_t ANumeroRelationStructureServiceClassePrev) {
  Suppression(Xi(), ANumeroRelationStructureServiceClassePrev, Controle::Existence);
}

IPtr<IResultat> TServiceRelationStructureServiceClassePrev::SupprimerTableau(
    TOpenArray<uint32_t> ATableauRelationsStructureServiceClassePrev, TypeOptionOperationTableau AOption) {
  return OperationTableau(GenreTableau::Suppression, Comptage::SansSucces, Xi(),
                          ATableauRelationsStructureServiceClassePrev, AOption,
                          [&](uint32_t ANumero) { Supprimer(ANumero); });
}
