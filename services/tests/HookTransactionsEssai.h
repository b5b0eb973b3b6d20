#pragma once
// A hook of a table that notes, for each change of it, whether the base was
// in a transaction then: the tests of services that must open none, or must
// make every change inside theirs, read it. The table owns it.
#include <vector>

#include "datacore/HookXi.h"
#include "datacore/NetBase.h"

class THookTransactionsEssai final : public THookXi {
 public:
  THookTransactionsEssai(TXi* AXi, TNetBase* ANetBase, std::vector<bool>* AEnTransaction)
      : THookXi(AXi), FNetBase(ANetBase), FEnTransaction(AEnTransaction) {}
  void ApresCreation(uint32_t) override { Noter(); }
  void ApresModification(uint32_t) override { Noter(); }
  void ApresSuppression(uint32_t) override { Noter(); }
  THookXi* DebutTransaction() override { return nullptr; }
  void RollbackTransaction(THookXi*) override {}
  void CommitTransaction(THookXi*) override {}

 private:
  void Noter() { FEnTransaction->push_back(FNetBase->EnTransaction()); }
  TNetBase* FNetBase;
  std::vector<bool>* FEnTransaction;
};
