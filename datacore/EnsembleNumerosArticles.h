#pragma once
// A set of article numbers of one table that follows the table's
// transactions and forgets deleted articles, through a hook registered on
// the table (TWrapperCollection). Whichever of the set and its hook is freed
// first takes the other along, once: the set is created with new (a table
// keeps a pointer to it and may free it in its destructor).
#include "datacore/CollectionTransactionnelle.h"
#include "datacore/HookXi.h"

class TEnsembleNumerosArticles;

class TWrapperCollection : public THookXi {
  MK_CLASSE(TWrapperCollection);

 public:
  TWrapperCollection(TXi* AXi, TEnsembleNumerosArticles* AEnsemble);
  // Unregisters from the table and frees the set (when it is still there).
  ~TWrapperCollection() override;

  void ApresSuppression(uint32_t ANumero) override;
  void Vidage() override;
  THookXi* DebutTransaction() override;
  void RollbackTransaction(THookXi* ABackup) override;
  void CommitTransaction(THookXi* ABackup) override;

 private:
  friend class TEnsembleNumerosArticles;
  TEnsembleNumerosArticles* FEnsemble;
};

class TEnsembleNumerosArticles : public TEnsemble_Transactionnel {
 public:
  // An empty set whose hook is registered on the table.
  explicit TEnsembleNumerosArticles(TXi* AXi);
  // Frees the hook (which unregisters it), when it is still there.
  ~TEnsembleNumerosArticles() override;

  TWrapperCollection* Hook() const { return FHook; }

 private:
  friend class TWrapperCollection;
  TWrapperCollection* FHook;
};
