#pragma once
// The transactional singletons of a base: one TObjetTransactionnel per class,
// owned. Each operation applies to every object, in the order they were added.
// Main thread only.
#include <memory>
#include <utility>
#include <vector>

#include "datacore/ObjetTransactionnel.h"

class TCollectionSingletonsTransactionnels : public TObject {
  MK_CLASSE(TCollectionSingletonsTransactionnels);

 public:
  // Registers the object under its class, replacing (and freeing) an
  // object registered under the same class.
  void Ajouter(TObjetTransactionnel* AObjet);
  // The object of exactly that class, nil when none.
  TObjetTransactionnel* Get(TClass AClasse) const;
  int32_t Count() const { return static_cast<int32_t>(FObjets.size()); }

  void Initialiser();
  void InitTransaction();
  void Commit();
  void Rollback();

 private:
  std::vector<std::pair<TClass, std::unique_ptr<TObjetTransactionnel>>> FObjets;
};
