#include "tables/marks/TableTrv_SousItem.h"

#include "tables/common/CleIndex.h"
#include "tables/marks/TableTrv_Competence.h"

MK_DEFINIR_CLASSE(TXiSousItem_Base, TXiClientServeur<TypeSousItem>, nullptr)
MK_DEFINIR_CLASSE(TXiSousItem, TXiSousItem_Base, nullptr)

TXiSousItem_Base::TXiSousItem_Base(TXiCompetence* ACompetences) : FCompetences(ACompetences) {
  FIndexCompetence = DeclarerIndex(false, {u"NumeroCompetence"});
  FIndexLibelleCompetence = DeclarerIndex(true, {u"Libelle", u"NumeroCompetence"});
  FIndexCode = DeclarerIndexConditionnel<&TXiSousItem_Base::ModeIndexationCode>({u"Code"});
  FIndexCompetenceOrdre = DeclarerIndex(true, {u"NumeroCompetence", u"Ordre"});
  FIndexIdSousItem = DeclarerIndex(true, {u"IdSousItem"});
  FIndexOrdre = DeclarerIndex(false, {u"Ordre"});
}

void TXiSousItem_Base::DeclarerReferences() {
  TXiClientServeur<TypeSousItem>::DeclarerReferences();
  DeclarerReference(u"NumeroCompetence", FCompetences, true);
}

uint32_t TXiSousItem_Base::NumeroSousItemDeCode(const Chaine& ACode) {
  // The conditional index holds no empty code.
  if (ACode.empty()) return 0;
  return NumeroDeCle(FIndexCode, {ACode});
}

uint32_t TXiSousItem_Base::NumeroSousItemDOrdre(uint32_t ANumeroCompetence, int32_t AOrdre) {
  return NumeroDeCle(FIndexCompetenceOrdre, {ANumeroCompetence, AOrdre});
}

TCardinalDynArray TXiSousItem_Base::NumerosSousItemsDeCompetence(uint32_t ANumeroCompetence) {
  return TableauNumerosDeCle(FIndexCompetenceOrdre, {ANumeroCompetence});
}

TXiSousItem::TXiSousItem(TXiCompetence* ACompetences) : TXiSousItem_Base(ACompetences) {}

TypeModeIndexation TXiSousItem::ModeIndexationCode(const TypeSousItem& AArticle) {
  return AArticle.Code.empty() ? modeNonIndexe : modeUnique;
}

uint32_t TXiSousItem::NumeroSousItemDIdSousItem(const Chaine& AIdSousItem) {
  return NumeroDeCle(FIndexIdSousItem, {AIdSousItem});
}

TCardinalDynArray TXiSousItem::NumerosSousItems(uint32_t ANumeroCompetence) {
  return NumerosSousItemsDeCompetence(ANumeroCompetence);
}

TCardinalDynArray TXiSousItem::NumerosSousItemsDePilier(uint32_t ANumeroPilier, uint32_t ANumeroPalier) {
  TypeListeCardinal sousItems;
  const TCardinalDynArray competences = FCompetences->NumerosCompetencesDePilier(ANumeroPilier, ANumeroPalier);
  for (uint32_t competence : competences) AjouterNumerosDeCle(FIndexCompetenceOrdre, {competence}, sousItems);
  return sousItems.VersTableau();
}

bool TXiSousItem::EstOptionnel(uint32_t ANumero) const {
  return ArticleExiste(ANumero) && static_cast<const TypeSousItem*>(RecordDeNumero(ANumero))->Optionnel;
}

uint32_t TXiSousItem::NumeroElementDeSousItem(uint32_t ANumero) {
  TypeSousItem sousItem;
  if (!TryLireArticle(ANumero, sousItem)) return 0;
  TypeCompetence competence;
  if (!FCompetences->TryLireArticle(sousItem.NumeroCompetence, competence)) return 0;
  return competence.NumeroElementPilierDeCompetence;
}

uint32_t TXiSousItem::NumeroPilierDeSousItem(uint32_t ANumero) {
  TypeSousItem sousItem;
  if (!TryLireArticle(ANumero, sousItem)) return 0;
  return FCompetences->NumeroPilierDeLaCompetence(sousItem.NumeroCompetence);
}
