#include "foundation/Stockage.h"

#include <algorithm>

MK_DEFINIR_CLASSE(TStockage, TObject, nullptr)
MK_DEFINIR_CLASSE(TPile, TStockage, nullptr)

TStockage::TStockage(bool AStockageFILO) : StockageFILO(AStockageFILO) {}

void TStockage::Redimensionner(uint32_t ANbPages) {
  std::unique_ptr<int32_t[]> bloc;
  if (ANbPages > 0) {
    bloc = std::make_unique<int32_t[]>(size_t(ANbPages) * kTaillePage);
    std::copy_n(FTableStockage.get(), std::min(Nombre, ANbPages * kTaillePage), bloc.get());
  }
  FTableStockage = std::move(bloc);
  NbPages = ANbPages;
}

void TStockage::Add(int32_t AValeur) {
  if (Nombre + 1 > NbPages * kTaillePage) Redimensionner(NbPages + 1);
  FTableStockage[Nombre++] = AValeur;
}

void TStockage::Add(const TStockage* AStockage) {
  if (AStockage == nullptr) return;
  // Read the count first: a store may be appended to itself.
  const uint32_t nombre = AStockage->Nombre;
  for (uint32_t i = 0; i < nombre; ++i) Add(AStockage->FTableStockage[i]);
}

int32_t TStockage::Extraire() {
  if (Nombre == 0) return 0;
  int32_t valeur;
  if (StockageFILO) {
    valeur = FTableStockage[Nombre - 1];
  } else {
    valeur = FTableStockage[0];
    std::copy(FTableStockage.get() + 1, FTableStockage.get() + Nombre, FTableStockage.get());
  }
  --Nombre;
  if ((NbPages - 1) * kTaillePage >= Nombre) Redimensionner(NbPages - 1);
  return valeur;
}

void TStockage::Vider() {
  FTableStockage.reset();
  Nombre = 0;
  NbPages = 0;
}

TPile::TPile() : TStockage(true) {}
