#pragma once
// The numbers of a table's reserved rows (the empty class, the empty group,
// the built-in contract, the predefined levels and the like), one per slot:
// 0 until the initial-articles manager sets them after loading, back to 0
// when the table is cleared. Tables whose reserved numbers follow their
// transactions get them back, at a rollback, as they were when the level
// began; the others keep them through rollbacks. The table's EstModifiable
// and EstSupprimable refuse them:
//   bool TXiMatiere::EstSupprimable(uint32_t ANumero) { return !FNumeroMatiereVide->Est(ANumero); }
//
// A hook of its table: created with new, it registers itself and the table
// owns it from then on. Main thread only.
#include <cstdint>
#include <vector>

#include "datacore/HookXi.h"

class TNumerosArticlesReserves : public THookXi {
  MK_CLASSE(TNumerosArticlesReserves);

 public:
  // ANbNumeros slots (at least one), all 0.
  TNumerosArticlesReserves(TXi* AXi, bool ASuitTransactions, int32_t ANbNumeros = 1);
  ~TNumerosArticlesReserves() override;

  // Slot 0.
  uint32_t Numero() const { return FNumeros[0]; }
  void SetNumero(uint32_t ANumero) { FNumeros[0] = ANumero; }
  // A slot outside 0 .. NbNumeros - 1 raises ERangeError.
  uint32_t NumeroDe(int32_t AIndice) const;
  void SetNumeroDe(int32_t AIndice, uint32_t ANumero);
  int32_t NbNumeros() const { return static_cast<int32_t>(FNumeros.size()); }
  // ANumero is one of the reserved rows (0, no row, never is).
  bool Est(uint32_t ANumero) const;

  void Vidage() override;
  THookXi* DebutTransaction() override;
  void RollbackTransaction(THookXi* ABackup) override;
  void CommitTransaction(THookXi*) override {}

 private:
  // A backup only: built without registering on the table.
  TNumerosArticlesReserves(TXi* AXi, const std::vector<uint32_t>& ANumeros);

  std::vector<uint32_t> FNumeros;
  bool FSuitTransactions = false;
};
