#pragma once
// Information that a base transaction carries besides its tables (the
// backups of the parameter blocks, for instance), found by its name. The
// transaction tells it to roll back or commit after its tables.
#include "foundation/Interface.h"
#include "platform/Classe.h"

class TInfosTransactionSupplementaire : public TObject {
  MK_CLASSE(TInfosTransactionSupplementaire);

 public:
  explicit TInfosTransactionSupplementaire(Chaine ANom) : FNom(std::move(ANom)) {}

  // Undoes what the information saved; ATransaction is the transaction being
  // rolled back, AContexte what its owner passes along (the base).
  virtual void Rollback(IInterface* ATransaction, TObject* AContexte) = 0;
  // Nothing by default.
  virtual void Commit();

  const Chaine& Nom() const { return FNom; }

 private:
  Chaine FNom;
};
