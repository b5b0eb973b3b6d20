#pragma once
// The numbers of a table's built-in rows that may be neither modified nor
// deleted (one of the three ways a school table protects its built-in rows,
// with the origin test of ModeleTableTrv.h and the reserved row of
// NumerosArticlesReserves.h). The initial-articles manager adds the numbers; the
// table's EstModifiable and EstSupprimable refuse them:
//   bool TXiCivilite::EstModifiable(uint32_t ANumero) { return !FArticlesProteges->Contient(ANumero); }
// The set is not part of the table's transaction state (an addition is not
// undone by a rollback), keeps the number of a deleted article, and is emptied
// when the table is cleared. A table whose protected set must follow its
// transactions and forget deleted articles uses TEnsembleNumerosArticles.
//
// A hook of its table: created with new, it registers itself and the table
// owns it from then on. Main thread only.
#include <cstdint>

#include "datacore/HookXi.h"
#include "foundation/TypeEnsemble.h"

class TArticlesProteges : public THookXi {
  MK_CLASSE(TArticlesProteges);

 public:
  explicit TArticlesProteges(TXi* AXi);
  ~TArticlesProteges() override;

  // True when added, False when already there.
  bool Ajouter(uint32_t ANumero) { return FNumeros.Ajouter(ANumero); }
  bool Contient(uint32_t ANumero) const { return FNumeros.Contient(ANumero); }
  int32_t Count() const { return FNumeros.Count(); }
  const TypeEnsembleCardinal& Numeros() const { return FNumeros; }

  void Vidage() override { FNumeros.Vider(); }
  THookXi* DebutTransaction() override { return nullptr; }
  void RollbackTransaction(THookXi*) override {}
  void CommitTransaction(THookXi*) override {}

 private:
  TypeEnsembleCardinal FNumeros;
};
