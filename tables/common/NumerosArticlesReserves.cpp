#include "tables/common/NumerosArticlesReserves.h"

#include <algorithm>

#include "datacore/Xi.h"
#include "platform/Exceptions.h"
#include "platform/Format.h"
#include "platform/RessourcesPlateforme.h"

MK_DEFINIR_CLASSE(TNumerosArticlesReserves, THookXi, nullptr)

TNumerosArticlesReserves::TNumerosArticlesReserves(TXi* AXi, bool ASuitTransactions, int32_t ANbNumeros)
    : THookXi(AXi), FNumeros(static_cast<size_t>(std::max(ANbNumeros, 1)), 0), FSuitTransactions(ASuitTransactions) {
  AXi->AjouterHook(this);
}

TNumerosArticlesReserves::TNumerosArticlesReserves(TXi* AXi, const std::vector<uint32_t>& ANumeros)
    : THookXi(AXi), FNumeros(ANumeros) {}

TNumerosArticlesReserves::~TNumerosArticlesReserves() = default;

uint32_t TNumerosArticlesReserves::NumeroDe(int32_t AIndice) const {
  if (AIndice < 0 || AIndice >= NbNumeros())
    throw ERangeError(Format(LoadResString(rsIndiceListeHorsLimites), {AIndice}));
  return FNumeros[static_cast<size_t>(AIndice)];
}

void TNumerosArticlesReserves::SetNumeroDe(int32_t AIndice, uint32_t ANumero) {
  if (AIndice < 0 || AIndice >= NbNumeros())
    throw ERangeError(Format(LoadResString(rsIndiceListeHorsLimites), {AIndice}));
  FNumeros[static_cast<size_t>(AIndice)] = ANumero;
}

bool TNumerosArticlesReserves::Est(uint32_t ANumero) const {
  return ANumero != 0 && std::find(FNumeros.begin(), FNumeros.end(), ANumero) != FNumeros.end();
}

void TNumerosArticlesReserves::Vidage() { std::fill(FNumeros.begin(), FNumeros.end(), 0); }

THookXi* TNumerosArticlesReserves::DebutTransaction() {
  return FSuitTransactions ? new TNumerosArticlesReserves(FXi, FNumeros) : nullptr;
}

void TNumerosArticlesReserves::RollbackTransaction(THookXi* ABackup) {
  if (ABackup != nullptr) FNumeros = static_cast<TNumerosArticlesReserves*>(ABackup)->FNumeros;
}
