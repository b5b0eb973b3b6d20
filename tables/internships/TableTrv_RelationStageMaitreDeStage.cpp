#include "tables/internships/TableTrv_RelationStageMaitreDeStage.h"

#include "foundation/TypeEnsemble.h"
#include "tables/common/CleIndex.h"
#include "tables/common/ChampsDeRelations.h"
#include "tables/internships/TableTrv_MaitreDeStage.h"
#include "tables/internships/TableTrv_Stage.h"

MK_DEFINIR_CLASSE(TXiRelationStageMaitreDeStage_Base, TXiClientServeur<TypeRelationStageMaitreDeStage>, nullptr)
MK_DEFINIR_CLASSE(TXiRelationStageMaitreDeStage, TXiRelationStageMaitreDeStage_Base, nullptr)

namespace {

using TRelationStageMaitreDeStage = TypeRelationStageMaitreDeStage;

}  // namespace

TXiRelationStageMaitreDeStage_Base::TXiRelationStageMaitreDeStage_Base(TXiMaitreDeStage* AMaitres, TXiStage* AStages)
    : FMaitres(AMaitres), FStages(AStages) {
  FIndexStageMaitre = DeclarerIndex(true, {u"NumeroStage", u"NumeroMaitreDeStage"});
  FIndexMaitreStage = DeclarerIndex(false, {u"NumeroMaitreDeStage", u"NumeroStage"});
  FIndexStageOrdre = DeclarerIndex(false, {u"NumeroStage", u"OrdreHierarchique"});
}

void TXiRelationStageMaitreDeStage_Base::DeclarerReferences() {
  TXiClientServeur<TypeRelationStageMaitreDeStage>::DeclarerReferences();
  DeclarerReference(u"NumeroMaitreDeStage", FMaitres, false);
  DeclarerReference(u"NumeroStage", FStages, false);
}

TXiRelationStageMaitreDeStage::TXiRelationStageMaitreDeStage(TXiMaitreDeStage* AMaitres, TXiStage* AStages)
    : TXiRelationStageMaitreDeStage_Base(AMaitres, AStages) {}

TCardinalDynArray TXiRelationStageMaitreDeStage::NumerosRelationsDeStage(uint32_t ANumeroStage) {
  return TableauNumerosDeCle(FIndexStageOrdre, {ANumeroStage});
}

TCardinalDynArray TXiRelationStageMaitreDeStage::NumerosRelationsDeMaitreDeStage(uint32_t ANumeroMaitreDeStage) {
  return TableauNumerosDeCle(FIndexMaitreStage, {ANumeroMaitreDeStage});
}

TCardinalDynArray TXiRelationStageMaitreDeStage::NumerosMaitresDeStageDeStage(uint32_t ANumeroStage) {
  return ChampsDeRelations(*this, TableauNumerosDeCle(FIndexStageMaitre, {ANumeroStage}),
                           &TRelationStageMaitreDeStage::NumeroMaitreDeStage);
}

TCardinalDynArray TXiRelationStageMaitreDeStage::NumerosMaitresDeStageDeStageParOrdre(uint32_t ANumeroStage) {
  return ChampsDeRelations(*this, NumerosRelationsDeStage(ANumeroStage),
                           &TRelationStageMaitreDeStage::NumeroMaitreDeStage);
}

TCardinalDynArray TXiRelationStageMaitreDeStage::NumerosStagesDeMaitreDeStage(uint32_t ANumeroMaitreDeStage) {
  return ChampsDeRelations(*this, NumerosRelationsDeMaitreDeStage(ANumeroMaitreDeStage),
                           &TRelationStageMaitreDeStage::NumeroStage);
}
