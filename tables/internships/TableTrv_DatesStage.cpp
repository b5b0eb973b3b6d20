#include "tables/internships/TableTrv_DatesStage.h"

#include "tables/common/CleIndex.h"
#include "tables/internships/TableTrv_Stage.h"

MK_DEFINIR_CLASSE(TXiDatesStage_Base, TXiClientServeur<TypeDatesStage>, nullptr)
MK_DEFINIR_CLASSE(TXiDatesStage, TXiDatesStage_Base, nullptr)

TXiDatesStage_Base::TXiDatesStage_Base(TXiStage* AStages) : FStages(AStages) {
  FIndexStageDebut = DeclarerIndex(false, {u"NumeroStage", u"DateDebut"});
}

void TXiDatesStage_Base::DeclarerReferences() {
  TXiClientServeur<TypeDatesStage>::DeclarerReferences();
  DeclarerReference(u"NumeroStage", FStages, false);
}

TCardinalDynArray TXiDatesStage_Base::NumerosDatesDeStage(uint32_t ANumeroStage) {
  return TableauNumerosDeCle(FIndexStageDebut, {ANumeroStage});
}

TXiDatesStage::TXiDatesStage(TXiStage* AStages) : TXiDatesStage_Base(AStages) {}
