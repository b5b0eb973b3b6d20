#pragma once
// TObjetTransactionnel: an object whose state follows nested transactions.
// Beginning a transaction only counts; the object saves its state (a backup
// object of its own class, chained to older backups) before its first change
// inside the begun levels (AvantModification), so that a level without change
// costs a counter. Commit drops the backup of the level; Rollback restores
// the state from it.
//
// A derived class gives CreerSauvegarde (a copy of its own fields in a new
// object of its class) and RestaurerDepuis (its fields back from such a
// copy), and calls AvantModification before each change.
// Main thread only.
#include <cstdint>

#include "platform/Classe.h"

class TObjetTransactionnel : public TObject {
  MK_CLASSE(TObjetTransactionnel);

 public:
  TObjetTransactionnel() = default;
  // Rolls back while the object is in a transaction.
  ~TObjetTransactionnel() override;
  TObjetTransactionnel(const TObjetTransactionnel&) = delete;
  TObjetTransactionnel& operator=(const TObjetTransactionnel&) = delete;

  // Rollback with nothing saved: nothing by default.
  virtual void AnnulerSansSauvegarde();
  // Called on a backup before it is freed: nothing by default.
  virtual void LibererSauvegarde();
  // Puts back the derived classes' fields from a backup of the same class.
  virtual void RestaurerDepuis(const TObjetTransactionnel& ABackup) = 0;
  // Resets the object's state: nothing by default.
  virtual void Initialiser();
  virtual void InitTransaction();
  virtual void Commit();
  virtual void Rollback();

  // A transaction begun or a backup present.
  bool EnTransaction() const { return FNbDemandesTransactions > 0 || FBackup != nullptr; }
  // Over the object and its chain of backups: each one's begun count plus
  // one for each backup.
  int32_t NiveauTransaction() const;

 protected:
  // A new object of the same class holding a copy of the derived classes'
  // fields.
  virtual TObjetTransactionnel* CreerSauvegarde() const = 0;
  // Saves the state when transactions are begun and not yet saved.
  void AvantModification();

  int32_t FNbDemandesTransactions = 0;
  TObjetTransactionnel* FBackup = nullptr;  // owned
};
