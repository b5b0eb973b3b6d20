#include "queries/Requetes_RelationMatiereMEF.h"

#include "tables/structure/TableTrv_MEF.h"
#include "tables/forecast/TableTrv_RelationMatiereMEF.h"
#include "tables/forecast/TableTrv_RelationRelationsMatiereMEF.h"

MK_DEFINIR_CLASSE(TRequetesRelationMatiereMEF, TRequetesXi, nullptr)

TRequetesRelationMatiereMEF::TRequetesRelationMatiereMEF(TXiRelationMatiereMEF* ARelationsMatiereMEF,
                                                         TXiRelationRelationsMatiereMEF* ARelationsRelationsMatiereMEF,
                                                         TXiMEF* AMEFs, TXiStructurePRV* AStructuresPRV)
    : FRelationsMatiereMEF(ARelationsMatiereMEF),
      FRelationsRelationsMatiereMEF(ARelationsRelationsMatiereMEF),
      FMEFs(AMEFs),
      FStructuresPRV(AStructuresPRV) {}

bool TRequetesRelationMatiereMEF::EstRelationActiveAvecDureeEtNiveau(uint32_t ANumeroRelation) const {
  const TypeRelationMatiereMEF* relation = RecordSiExiste(*FRelationsMatiereMEF, ANumeroRelation);
  if (relation == nullptr || relation->Desactivee) return false;
  const TypeDuree total =
      relation->DureeClasseEtablissement + relation->DureeDedoubleeEtablissement + relation->DureeReduiteEtablissement;
  if (!(total > 0.0)) return false;
  const TypeMEF* mef = RecordSiExiste(*FMEFs, relation->NumeroMEF);
  return mef != nullptr && mef->NumeroNiveau != 0;
}

bool TRequetesRelationMatiereMEF::RelationDoitAvoirStructure(uint32_t ANumeroRelation) const {
  return EstRelationActiveAvecDureeEtNiveau(ANumeroRelation) &&
         FRelationsRelationsMatiereMEF->NombreRelationsFilles(ANumeroRelation) == 0;
}

bool TRequetesRelationMatiereMEF::EstRelationPrevisionnelle(uint32_t ANumeroRelation) const {
  if (!EstRelationActiveAvecDureeEtNiveau(ANumeroRelation)) return false;
  // A mother, or a relation without daughters, names itself (or nothing) as
  // its mother.
  const uint32_t mere = RecordSiExiste(*FRelationsMatiereMEF, ANumeroRelation)->NumeroRelationMere;
  if (mere != 0 && mere != ANumeroRelation) return false;
  return FRelationsRelationsMatiereMEF->NumeroRelationDeFille(ANumeroRelation) == 0;
}
