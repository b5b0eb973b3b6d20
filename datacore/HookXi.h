#pragma once
// THookXi: an observer of one table. The table asks it before each creation,
// modification and deletion (it may refuse), tells it after, tells it when
// the table is emptied, and brings it into each transaction level: at the
// level's first change the hook returns a backup of its state, which it gets
// back when the level is rolled back or committed (the table then frees the
// backup). Indexes and article-number sets are hooks.
//
// The table owns its hooks (it frees them when it is destroyed) and calls
// them on the main thread.
#include <cstdint>

#include "datacore/ObjIntf.h"

class TXi;

class THookXi : public TObjIntf {
  MK_CLASSE(THookXi);

 public:
  explicit THookXi(TXi* AXi) : FXi(AXi) {}
  ~THookXi() override = default;

  // False refuses the creation of the article ANumero would be.
  virtual bool AvantCreation(uint32_t ANumero, const void* ARecord);
  virtual void ApresCreation(uint32_t ANumero);
  // False refuses the modification.
  virtual bool AvantModification(uint32_t ANumero, const void* AActuel, const void* ANouveau);
  virtual void ApresModification(uint32_t ANumero);
  // False refuses the deletion.
  virtual bool AvantSuppression(uint32_t ANumero, const void* AActuel);
  virtual void ApresSuppression(uint32_t ANumero);
  // The table has been emptied.
  virtual void Vidage();
  // A backup of the hook's state for the level being materialised (owned by
  // the table from then on), or nil.
  virtual THookXi* DebutTransaction() = 0;
  virtual void RollbackTransaction(THookXi* ABackup) = 0;
  // The level is committed; the backup is about to be freed.
  virtual void CommitTransaction(THookXi* ABackup) = 0;

  // The class name (indexes add their key).
  virtual Chaine ToString() const;

  TXi* Xi() const { return FXi; }

 protected:
  TXi* FXi;
};
