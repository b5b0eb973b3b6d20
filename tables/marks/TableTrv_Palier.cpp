#include "tables/marks/TableTrv_Palier.h"

#include "tables/common/CleIndex.h"

MK_DEFINIR_CLASSE(TXiPalier_Base, TXiClientServeur<TypePalier>, nullptr)
MK_DEFINIR_CLASSE(TXiPalier, TXiPalier_Base, nullptr)

TXiPalier_Base::TXiPalier_Base() {
  FIndexLibelle = DeclarerIndex(true, {u"Libelle"});
  FIndexCode = DeclarerIndex(true, {u"Code"});
  FIndexOrdre = DeclarerIndex(true, {u"Ordre"});
  FIndexIdLPC = DeclarerIndexConditionnel<&TXiPalier_Base::ModeIndexationIdLPC>({u"IdLPC"});
}

TXiPalier::TXiPalier() = default;

bool TXiPalier::EstModifiable(uint32_t ANumero) { return ArticleExiste(ANumero); }

TypeModeIndexation TXiPalier::ModeIndexationIdLPC(const TypePalier& AArticle) {
  return AArticle.IdLPC.empty() ? modeNonIndexe : modeUnique;
}

uint32_t TXiPalier::NumeroPalierDeCode(const Chaine& ACode) { return NumeroDeCle(FIndexCode, {ACode}); }

uint32_t TXiPalier::NumeroPalierDOrdre(int32_t AOrdre) { return NumeroDeCle(FIndexOrdre, {AOrdre}); }

Chaine TXiPalier::LibellePalier(uint32_t ANumero) const {
  if (!ArticleExiste(ANumero)) return Chaine();
  return static_cast<const TypePalier*>(RecordDeNumero(ANumero))->Libelle;
}

uint32_t TXiPalier::NumeroPalierP1() { return NumeroPalierDeCode(cCodePalierP1); }
uint32_t TXiPalier::NumeroPalierP2() { return NumeroPalierDeCode(cCodePalierP2); }
uint32_t TXiPalier::NumeroPalierP3() { return NumeroPalierDeCode(cCodePalierP3); }
uint32_t TXiPalier::NumeroPalierP4() { return NumeroPalierDeCode(cCodePalierP4); }
uint32_t TXiPalier::NumeroPalierP5() { return NumeroPalierDeCode(cCodePalierP5); }

bool TXiPalier::EstPalierDeCode(uint32_t ANumero, const char16_t* ACode) {
  // 0 must not match the 0 that a base without that level answers.
  return ANumero != 0 && ArticleExiste(ANumero) && ANumero == NumeroPalierDeCode(ACode);
}

bool TXiPalier::EstPalierP1(uint32_t ANumero) { return EstPalierDeCode(ANumero, cCodePalierP1); }
bool TXiPalier::EstPalierP2(uint32_t ANumero) { return EstPalierDeCode(ANumero, cCodePalierP2); }
bool TXiPalier::EstPalierP3(uint32_t ANumero) { return EstPalierDeCode(ANumero, cCodePalierP3); }
bool TXiPalier::EstPalierP4(uint32_t ANumero) { return EstPalierDeCode(ANumero, cCodePalierP4); }

bool TXiPalier::EstPalierP2P3OuP4(uint32_t ANumero) {
  return EstPalierP2(ANumero) || EstPalierP3(ANumero) || EstPalierP4(ANumero);
}

TCardinalDynArray TXiPalier::GetNumerosPaliersParOrdre() {
  TCardinalDynArray numeros;
  FIndexOrdre->GetNumeros(numeros);
  return numeros;
}
