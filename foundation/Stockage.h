#pragma once
// TStockage: a queue or a stack of 32-bit integers kept in one block that
// grows and shrinks by pages of 10 values; TPile is its last-in first-out
// form. The owner frees it.
#include <cstdint>
#include <memory>

#include "platform/Classe.h"

class TStockage : public TObject {
  MK_CLASSE(TStockage);

 public:
  // Empty, no page. AStockageFILO: the last value added is extracted first.
  explicit TStockage(bool AStockageFILO);
  TStockage(const TStockage&) = delete;
  TStockage& operator=(const TStockage&) = delete;

  void Add(int32_t AValeur);
  // Appends every value of AStockage in its storage order; nothing when it is
  // missing.
  void Add(const TStockage* AStockage);
  // Removes and answers the last value (last in first out) or the first one;
  // 0 when the store is empty.
  int32_t Extraire();
  bool Encore() const { return Nombre > 0; }
  uint32_t Len() const { return Nombre; }
  // Releases the block: the store is empty and usable again.
  void Vider();

 protected:
  static constexpr uint32_t kTaillePage = 10;

  // Reallocates the block for ANbPages pages, keeping the values.
  void Redimensionner(uint32_t ANbPages);

  uint32_t Nombre = 0;
  uint32_t NbPages = 0;
  std::unique_ptr<int32_t[]> FTableStockage;
  bool StockageFILO;
};

class TPile : public TStockage {
  MK_CLASSE(TPile);

 public:
  TPile();
};
