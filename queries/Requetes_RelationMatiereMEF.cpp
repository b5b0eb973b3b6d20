#include "queries/Requetes_RelationMatiereMEF.h"

#include "tables/reference/TableTrv_MEF.h"
#include "tables/teaching/TableTrv_RelationMatiereMEF.h"
#include "tables/teaching/TableTrv_RelationRelationsMatiereMEF.h"

MK_DEFINIR_CLASSE(TRequetesRelationMatiereMEF, TRequetesXi, nullptr)

TRequetesRelationMatiereMEF::TRequetesRelationMatiereMEF(TXiRelationMatiereMEF* ARelationsMatiereMEF,
                                                         TXiRelationRelationsMatiereMEF* ARelationsRelationsMatiereMEF,
                                                         TXiMEF* AMEFs, TXiStructurePRV* AStructuresPRV)
    : FRelationsMatiereMEF(ARelationsMatiereMEF),
      FRelationsRelationsMatiereMEF(ARelationsRelationsMatiereMEF),
      FMEFs(AMEFs),
      FStructuresPRV(AStructuresPRV) {}

bool TRequetesRelationMatiereMEF::RelationDoitAvoirStructure(uint32_t ANumeroRelation) const {
  const TypeRelationMatiereMEF* relation = RecordSiExiste(*FRelationsMatiereMEF, ANumeroRelation);
  if (relation == nullptr || relation->Desactivee) return false;
  const TypeDuree total =
      relation->DureeClasseEtablissement + relation->DureeDedoubleeEtablissement + relation->DureeReduiteEtablissement;
  if (!(total > 0.0)) return false;
  const TypeMEF* mef = RecordSiExiste(*FMEFs, relation->NumeroMEF);
  if (mef == nullptr || mef->NumeroNiveau == 0) return false;
  return FRelationsRelationsMatiereMEF->NombreRelationsFilles(ANumeroRelation) == 0;
}
