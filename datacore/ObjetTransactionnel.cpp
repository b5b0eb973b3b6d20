#include "datacore/ObjetTransactionnel.h"

MK_DEFINIR_CLASSE(TObjetTransactionnel, TObject, nullptr)

TObjetTransactionnel::~TObjetTransactionnel() {
  // RestaurerDepuis is a derived operation, no longer reachable here: the
  // backups are only released.
  while (FBackup != nullptr) {
    TObjetTransactionnel* backup = FBackup;
    FBackup = backup->FBackup;
    backup->FBackup = nullptr;
    backup->LibererSauvegarde();
    delete backup;
  }
}

void TObjetTransactionnel::AnnulerSansSauvegarde() {}
void TObjetTransactionnel::LibererSauvegarde() {}
void TObjetTransactionnel::Initialiser() {}

void TObjetTransactionnel::InitTransaction() { ++FNbDemandesTransactions; }

void TObjetTransactionnel::AvantModification() {
  if (FNbDemandesTransactions == 0) return;
  TObjetTransactionnel* backup = CreerSauvegarde();
  // The backup stands for the levels begun before the change but the
  // innermost, which the object now holds.
  backup->FNbDemandesTransactions = FNbDemandesTransactions - 1;
  backup->FBackup = FBackup;
  FBackup = backup;
  FNbDemandesTransactions = 0;
}

void TObjetTransactionnel::Commit() {
  if (FNbDemandesTransactions > 0) {
    --FNbDemandesTransactions;
    return;
  }
  if (FBackup == nullptr) return;
  if (FBackup->FNbDemandesTransactions > 0) {
    --FBackup->FNbDemandesTransactions;
    return;
  }
  TObjetTransactionnel* backup = FBackup;
  FBackup = backup->FBackup;
  backup->FBackup = nullptr;
  backup->LibererSauvegarde();
  delete backup;
}

void TObjetTransactionnel::Rollback() {
  if (FNbDemandesTransactions > 0) {
    --FNbDemandesTransactions;
    return;
  }
  if (FBackup == nullptr) {
    AnnulerSansSauvegarde();
    return;
  }
  TObjetTransactionnel* backup = FBackup;
  RestaurerDepuis(*backup);
  FNbDemandesTransactions = backup->FNbDemandesTransactions;
  FBackup = backup->FBackup;
  backup->FBackup = nullptr;
  backup->LibererSauvegarde();
  delete backup;
}

int32_t TObjetTransactionnel::NiveauTransaction() const {
  int32_t niveau = FNbDemandesTransactions;
  for (const TObjetTransactionnel* b = FBackup; b != nullptr; b = b->FBackup) niveau += b->FNbDemandesTransactions + 1;
  return niveau;
}
