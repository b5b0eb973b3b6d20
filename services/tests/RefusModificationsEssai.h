#pragma once
// A hook that refuses every change of its table's rows while it is armed:
// the tests of an operation whose later step fails make that step the
// write of a row. The table owns it; the test keeps a pointer to disarm it.
#include <cstdint>

#include "datacore/HookXi.h"

class TRefusModificationsEssai final : public THookXi {
 public:
  explicit TRefusModificationsEssai(TXi* AXi) : THookXi(AXi) {}
  bool AvantModification(uint32_t, const void*, const void*) override { return !Arme; }
  THookXi* DebutTransaction() override { return nullptr; }
  void RollbackTransaction(THookXi*) override {}
  void CommitTransaction(THookXi*) override {}

  bool Arme = true;
};
