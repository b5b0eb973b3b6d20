#include "services/forecast/ImplServiceTrv_RelationDisciplineStructurePRV.h"

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "tables/forecast/TableTrv_RelationDisciplineStructurePRV.h"

MK_DEFINIR_CADRE_SERVICE(TServiceRelationDisciplineStructurePRV, IServiceRelationDisciplineStructurePRV,
                         DescriptionServiceRelationDisciplineStructurePRV, cMasqueClientsTrvEtVlm)

TXiRelationDisciplineStructurePRV& TServiceRelationDisciplineStructurePRV::Xi() const {
  return *BaseTrv().XiRelationDisciplineStructurePRV();
}

void TServiceRelationDisciplineStructurePRV::Creer(uint32_t ANumeroStructure, uint32_t AIndiceStructure,
                                                   uint32_t ANumeroDiscipline, TypeGenreStructure AGenreStructure,
                                                   uint32_t& ANumeroCree) {
  ANumeroCree = CreationInitialisee(Xi(), [&](TypeRelationDisciplineStructurePRV& ARelation) {
    ARelation.NumeroStructure = ANumeroStructure;
    ARelation.IndiceStructure = AIndiceStructure;
    ARelation.NumeroDiscipline = ANumeroDiscipline;
    ARelation.GenreStructure = AGenreStructure;
  });
}

IPtr<IResultat> TServiceRelationDisciplineStructurePRV::ModifierDisciplineTableau(
    TOpenArray<uint32_t> ATableauRelations, uint32_t ANumeroDiscipline, TypeOptionOperationTableau AOption) {
  return OperationTableau(GenreTableau::Modification, Comptage::SansSucces, Xi(), ATableauRelations, AOption,
                          [&](uint32_t ANumero) { ModifierDiscipline(ANumero, ANumeroDiscipline); });
}

void TServiceRelationDisciplineStructurePRV::Supprimer(uint32_t ANumeroRelationDisciplineStructurePRV) {
  Suppression(Xi(), ANumeroRelationDisciplineStructurePRV, Controle::Existence);
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_RelationDisciplineStructurePRV_Operations.inc"
