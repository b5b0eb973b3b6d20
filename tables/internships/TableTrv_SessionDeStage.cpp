#include "tables/internships/TableTrv_SessionDeStage.h"

#include "tables/common/CleIndex.h"
#include "tables/internships/TableTrv_TypeDeStage.h"

MK_DEFINIR_CLASSE(TXiSessionDeStage_Base, TXiClientServeur<TypeSessionDeStage>, nullptr)
MK_DEFINIR_CLASSE(TXiSessionDeStage, TXiSessionDeStage_Base, nullptr)

TXiSessionDeStage_Base::TXiSessionDeStage_Base(TXiTypeDeStage* ATypes) : FTypes(ATypes) {
  FIndexTypeLibelle = DeclarerIndex(false, {u"NumeroTypeDeStage", u"Libelle"});
  FIndexLibelle = DeclarerIndex(false, {u"Libelle"});
}

void TXiSessionDeStage_Base::DeclarerReferences() {
  TXiClientServeur<TypeSessionDeStage>::DeclarerReferences();
  DeclarerReference(u"NumeroTypeDeStage", FTypes, false);
}

TXiSessionDeStage::TXiSessionDeStage(TXiTypeDeStage* ATypes) : TXiSessionDeStage_Base(ATypes) {}

void TXiSessionDeStage::InitialiserArticle(TypeSessionDeStage& AArticle) {
  TXiSessionDeStage_Base::InitialiserArticle(AArticle);
  // 0 while the built-in types are not made: the reference then stays
  // broken until the session is given a type.
  AArticle.NumeroTypeDeStage = NumeroTypeDeStageParDefaut();
}

TCardinalDynArray TXiSessionDeStage::NumerosSessionsDeTypeDeStage(uint32_t ANumeroTypeDeStage) {
  return TableauNumerosDeCle(FIndexTypeLibelle, {ANumeroTypeDeStage});
}

uint32_t TXiSessionDeStage::NumeroTypeDeStageParDefaut() const {
  return FTypes != nullptr ? FTypes->NumeroTypeDeStageEnEntreprise() : 0;
}
